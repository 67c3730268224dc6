// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The event dialog's date: the day the event (or the changed occurrence, or
// the series from this one on) is stored on; changing it moves the event.
#pragma once

#include "core/calendar/date.hpp"
#include "ui/dialogs/event/event_dialog_section.hpp"

class QDateEdit;

namespace harnoly::ui {

class EventDateSection : public EventDialogSection {
    Q_OBJECT
public:
    EventDateSection(Date day, QWidget* parent);

    Date day() const;
    void set_day(Date day);

signals:
    void day_changed(harnoly::Date day);

private:
    QDateEdit* _edit = nullptr;
};

}  // namespace harnoly::ui
