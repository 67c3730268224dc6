// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Which alerts fall due when: computed from the events (series expanded,
// changed and skipped dates as the calendar shows them) and a clock the
// caller reads, so that every step can be tried with a made-up time.
#pragma once

#include "core/records/alert_checks.hpp"
#include "core/records/events.hpp"

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace harnoly::database {

// A start catches up at most this far back: after a long absence a week of
// missed reminders is still worth reading, older ones are not.
inline constexpr int kCatchUpDays = 7;
// How far ahead one plan looks for the next alert; the timer wakes up then
// at the latest and looks again.
inline constexpr int kPlanAheadMinutes = 24 * 60;

struct DueAlert {
    EventRecord event;  // the occurrence: date_key is the day it starts
    LocalMinute at;     // when it falls due
    LocalMinute starts;
    int minutes_before = 0;
    friend bool operator==(const DueAlert&, const DueAlert&) = default;
};

// The alerts of `events` (as get_events_between lists them: an event of
// several days counts on its first day only) falling due in (after, until],
// by time, then by start, then by event.
std::vector<DueAlert> alerts_due(const std::vector<EventRecord>& events, LocalMinute after,
                                 LocalMinute until);

// The days whose events can have an alert due in (after, until].
struct DayRange {
    Date from, to;
};
DayRange days_for_alerts(LocalMinute after, LocalMinute until);

// Reads the events of a range of days (get_events_between for the records).
using EventSource = std::function<std::vector<EventRecord>(Date from, Date to)>;

// Each alert once: every call to `due` hands out what fell due since the
// previous one. The first starts from the minute stored by the previous run
// (at most kCatchUpDays back), or from the present when none is stored.
class AlertPlanner {
public:
    AlertPlanner(EventSource source, std::optional<LocalMinute> stored);

    // The alerts due in (checked(), now]; afterwards checked() is `now`. A
    // clock set back by less than a day hands out nothing until it passes
    // checked() again; one set back further starts over from `now`.
    std::vector<DueAlert> due(LocalMinute now);

    // The first alert due after checked(), looking kPlanAheadMinutes past `now`.
    std::optional<LocalMinute> next(LocalMinute now) const;

    std::optional<LocalMinute> checked() const { return _checked; }

private:
    EventSource _source;
    std::optional<LocalMinute> _checked;
};

}  // namespace harnoly::database
