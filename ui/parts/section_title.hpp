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
    // A click (or Space when it has the keys) folds the section away or
    // opens it again; a ▾ or ▸ at the right end shows which.
    void make_collapsible();
    bool is_open() const { return _open; }
    void set_open(bool open);

signals:
    void open_changed(bool open);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString _key;
    bool _collapsible = false;
    bool _open = true;
};

}  // namespace harnoly::ui
