// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Where reminders go: the desktop's notifications (desktop_notifier.hpp), or
// a test's own notifier that records them.
#pragma once

#include "core/calendar/date.hpp"
#include "ui/window/alert_note.hpp"

#include <QObject>

namespace harnoly::ui {

class AlertNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~AlertNotifier() override;
    // Shows `note`; never throws (a notifier that cannot show it says so on
    // the error output).
    virtual void notify(const AlertNote& note) = 0;

signals:
    // The user opened the note of that day.
    void opened(harnoly::Date day);
};

}  // namespace harnoly::ui
