// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// An event's alerts: each a number of minutes before its start (0 at the
// start itself; an all-day event starts at 00:00 of its day, as iCalendar
// counts a trigger on a date). Stored in the events table's `alerts` column
// as "1440,10", largest first.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace harnoly::database {

// At most this many alerts an event keeps.
inline constexpr std::size_t kMaxAlerts = 8;
// The earliest alert: four weeks before the start.
inline constexpr int kMaxAlertMinutesBefore = 4 * 7 * 24 * 60;
// The latest alert: a day after the start, so that an all-day event can be
// announced at an hour of its own day (an imported "PT9H").
inline constexpr int kMaxAlertMinutesAfter = 24 * 60;

// True when `minutes` before the start lies within the bounds above.
bool alert_in_bounds(long long minutes);

// Each value once, largest (earliest alert) first.
std::vector<int> sorted_alerts(std::vector<int> alerts);

// The column's text of `alerts` (sorted_alerts order); "" for none.
std::string alerts_text(const std::vector<int>& alerts);

// The column's text read back. A file edited by hand may hold anything:
// entries that are no number or out of bounds are left out, and at most
// kMaxAlerts are kept.
std::vector<int> alerts_from_text(std::string_view text);

}  // namespace harnoly::database
