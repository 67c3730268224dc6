// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The heading of a panel section.
#pragma once

#include <QLabel>
#include <QString>

namespace harnoly::ui {

// The heading of one panel section; remembers its string key so it can be
// relabelled after a language switch.
class SectionTitle : public QLabel {
    Q_OBJECT
public:
    explicit SectionTitle(const QString& key, QWidget* parent = nullptr);
    // Reads the text from the key again.
    void relabel();
    // Takes the colours of the current theme.
    void restyle();

private:
    QString _key;
};

}  // namespace harnoly::ui
