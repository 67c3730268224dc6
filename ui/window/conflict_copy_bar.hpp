// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Under the day's events, while a conflict copy is chosen: what differs
// from the shared calendar's version, and the two ways out of it, keeping
// this copy (it replaces the shared event, and is sent) or the shared one
// (the copy goes).
#pragma once

#include "core/records/events.hpp"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <string>

class QLabel;
class QPushButton;

namespace harnoly::ui {

// The fields a conflict copy differs in ("SUMMARY, LOCATION"), in the
// current language's words; a name it does not know is shown as it is.
QString conflict_fields_text(const std::string& fields);

class ConflictCopyBar : public QWidget {
    Q_OBJECT
public:
    explicit ConflictCopyBar(QWidget* parent = nullptr);

    // Shows the choice for `event` when it is a conflict copy; hidden otherwise.
    void show_for(const database::EventRecord* event);
    void relabel();
    void restyle();

signals:
    // One side was kept: the records changed.
    void resolved();

private:
    void _resolve(bool keep_this);

    std::optional<std::int64_t> _copy;
    std::string _fields;
    QLabel* _question = nullptr;
    QPushButton* _keep_this = nullptr;
    QPushButton* _keep_shared = nullptr;
};

}  // namespace harnoly::ui
