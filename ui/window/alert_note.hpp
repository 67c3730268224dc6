// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// What a reminder says: the event's title, when it starts and where, in the
// language of the moment, as plain text (a notifier escapes it for its
// service). Alerts shown late, after the program was closed or the machine
// slept, say they were missed; many at once are shown as a few and a count.
#pragma once

#include "core/calendar/date.hpp"
#include "core/records/alert_plan.hpp"

#include <QString>

#include <cstddef>
#include <vector>

namespace harnoly::ui {

// At most this many reminders at once; the rest are one note that counts them.
inline constexpr std::size_t kMaxNotesAtOnce = 5;

struct AlertNote {
    QString title;
    QString body;
    Date day{};  // opening the note shows this day
    friend bool operator==(const AlertNote&, const AlertNote&) = default;
};

// The notes for `due` (in alerts_due's order) found at `now`.
std::vector<AlertNote> alert_notes(const std::vector<database::DueAlert>& due, database::LocalMinute now);

}  // namespace harnoly::ui
