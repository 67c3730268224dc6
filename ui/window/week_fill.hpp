// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Everything the week view shows of one week, Sunday to Saturday, gathered
// before any widget is touched so that a failing read leaves the view as it
// was: each day's colour, name and holidays, its events placed.
#pragma once

#include "core/calendar/date.hpp"
#include "core/records/events.hpp"
#include "ui/window/week_layout.hpp"

#include <QColor>
#include <QString>

#include <array>
#include <cstddef>
#include <vector>

namespace harnoly::ui::week {

// A day reads at most this many events for the view (all-day ones first);
// a crowded day's rest is counted, and listed whole in the day panel.
inline constexpr std::size_t kReadPerDay = 48;
// The all-day row draws this many lanes at most.
inline constexpr int kShownLanes = 4;

struct Day {
    Date date;
    QColor liturgical{Qt::white};
    QString name;      // the day's name, then the special Sundays kept on it, one per line
    QString holidays;  // public holidays' names, one per line
    bool is_today = false;
    std::size_t hidden = 0;  // its events the view does not draw
};

// One event as the view draws it: across days `first` to `last` in the
// all-day row (in `lane`), or in one day's hours from `start` to `end`
// minutes at `place`.
struct Placed {
    database::EventRecord event{};  // as shown on its first day in the week
    int first = 0;
    int last = 0;
    int lane = 0;
    int start = 0;
    int end = 0;
    SideBySide place{};
};

struct Fill {
    Date sunday;
    std::array<Day, kDays> days;
    std::vector<Placed> whole_days;  // events of whole days and of several days
    std::vector<Placed> timed;
};

// The week from `sunday`; throws what the engine or the records throw.
Fill gather(Date sunday);

// True for an event the all-day row shows: no start time, or several days.
bool in_all_day_row(const database::EventRecord& event);

}  // namespace harnoly::ui::week
