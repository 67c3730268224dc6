// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/records/alert_plan.hpp"

#include "core/records/event_alerts.hpp"

#include <algorithm>
#include <tuple>
#include <utility>

namespace harnoly::database {
namespace {

Date day_of(LocalMinute minute) {
    return Date{std::chrono::sys_days{std::chrono::floor<std::chrono::days>(minute).time_since_epoch()}};
}

}  // namespace

// Works on whole occurrences first, dropping those that cannot alert, then tests each alert minute
// against the range and sorts what is left.
std::vector<DueAlert> alerts_due(const std::vector<EventRecord>& events, LocalMinute after,
                                 LocalMinute until) {
    std::vector<DueAlert> due;
    for (const EventRecord& event : events) {
        // A conflict copy carries the alerts of the event it copies: one
        // reminder is enough, the shared event's.
        if (event.alerts.empty() || event.date_key != event.start_date || !event.conflict_of.empty())
            continue;
        const std::optional<Date> d = date::parse_date_key(event.date_key);
        const std::optional<LocalMinute> starts = d ? minute_of(*d, event.start_time) : std::nullopt;
        // An unreadable date or start time drops only this event; the others are still planned.
        if (!starts)
            continue;
        for (const int minutes : event.alerts) {
            // A start at 09:00 with 30 minutes falls due at 08:30; a negative number would fall
            // after the start.
            const LocalMinute at = *starts - std::chrono::minutes{minutes};
            // Open at `after` and closed at `until`, so back-to-back ranges neither repeat nor
            // lose an alert on their shared minute.
            if (at > after && at <= until)
                due.push_back({event, at, *starts, minutes});
        }
    }
    std::sort(due.begin(), due.end(), [](const DueAlert& a, const DueAlert& b) {
        return std::tie(a.at, a.starts, a.event.id, a.event.date_key) <
               std::tie(b.at, b.starts, b.event.id, b.event.date_key);
    });
    return due;
}

// Whole days are coarser than the minute range, so the events read for them still have to go
// through alerts_due.
DayRange days_for_alerts(LocalMinute after, LocalMinute until) {
    // An alert at T belongs to a start in [T - kMaxAlertMinutesAfter, T + kMaxAlertMinutesBefore].
    return {day_of(after - std::chrono::minutes{kMaxAlertMinutesAfter}),
            day_of(until + std::chrono::minutes{kMaxAlertMinutesBefore})};
}

AlertPlanner::AlertPlanner(EventSource source, std::optional<LocalMinute> stored)
    : _source(std::move(source)), _checked(stored) {}

std::vector<DueAlert> AlertPlanner::due(LocalMinute now) {
    const LocalMinute earliest = now - std::chrono::days{kCatchUpDays};
    // A mark ten days old is pulled up to seven days ago. No mark, or one more than a day ahead,
    // becomes `now`, and the next test then returns nothing.
    if (!_checked || *_checked < earliest || *_checked > now + std::chrono::days{1})
        _checked = _checked && *_checked < earliest ? earliest : now;
    // A mark up to a day ahead is kept as it is, so alerts already handed out do not come again
    // after the clock is set back.
    if (*_checked >= now)
        return {};
    const DayRange days = days_for_alerts(*_checked, now);
    std::vector<DueAlert> due = alerts_due(_source(days.from, days.to), *_checked, now);
    // The mark moves only after the events were read: if the source throws, the next call covers
    // the same range again.
    _checked = now;
    return due;
}

std::optional<LocalMinute> AlertPlanner::next(LocalMinute now) const {
    const LocalMinute after = _checked.value_or(now);
    // The range starts at the mark, not at `now`: with the mark at 10:00 and `now` at 10:05, an
    // alert of 10:03 is still found, although it is already past. With the mark ahead of `now`,
    // the length is measured from the mark, so the range is never empty.
    const LocalMinute until = std::max(after, now) + std::chrono::minutes{kPlanAheadMinutes};
    const DayRange days = days_for_alerts(after, until);
    const std::vector<DueAlert> due = alerts_due(_source(days.from, days.to), after, until);
    if (due.empty())
        return std::nullopt;
    // alerts_due sorts by due time first, so the front is the earliest.
    return due.front().at;
}

}  // namespace harnoly::database
