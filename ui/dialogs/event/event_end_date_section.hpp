// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The event dialog's last day, for an event that covers several days (a
// retreat): off for an event within its own day.
#pragma once

#include "core/calendar/date.hpp"
#include "ui/dialogs/event/event_dialog_section.hpp"

class QCheckBox;
class QDateEdit;

namespace harnoly::ui {

class EventEndDateSection : public EventDialogSection {
    Q_OBJECT
public:
    // For an event beginning on `day`: the last day offered starts the day after.
    EventEndDateSection(Date day, QWidget* parent);

    // Shows a stored last day, "YYYY-MM-DD"; empty for one day.
    void show_end_date(const QString& key);

    // "YYYY-MM-DD", or empty for an event of one day.
    QString end_date() const;

private:
    QCheckBox* _several_days = nullptr;
    QDateEdit* _last_day = nullptr;
};

}  // namespace harnoly::ui
