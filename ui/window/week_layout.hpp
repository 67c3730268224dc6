// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Where the week view puts its events, worked out apart from any widget:
// timed events side by side where their hours overlap, events of whole days
// in lanes across the days they cover, and the seven columns' edges.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace harnoly::ui::week {

inline constexpr int kDays = 7;
// The width of the hours' labels at the left of every row of the view.
inline constexpr int kGutter = 56;
inline constexpr int kDayMinutes = 24 * 60;
// An event with a start and no end is drawn this long.
inline constexpr int kDefaultMinutes = 60;
// The shortest block drawn, so that a title stays readable.
inline constexpr int kShortestMinutes = 30;

// "HH:MM" as minutes after midnight; none for any other text.
std::optional<int> minutes_of(std::string_view hh_mm);
// Minutes after midnight as "HH:MM" (0 <= minutes < kDayMinutes).
std::string hh_mm(int minutes);

// One timed event of a day: from `start` to `end` minutes.
struct Span {
    int start = 0;
    int end = 0;
};
// Its place among the day's others: column `column` of `columns`.
struct SideBySide {
    int column = 0;
    int columns = 1;
};
// The place of each span, in the order given. Spans that overlap (directly
// or through others) share their width; each takes the leftmost column free
// at its start.
std::vector<SideBySide> side_by_side(const std::vector<Span>& spans);

// An event of whole days across columns `first` to `last` (0..6).
struct DayRun {
    int first = 0;
    int last = 0;
};
// The lane of each run, in the order given: the lowest lane whose runs
// leave its days free.
std::vector<int> lanes_of(const std::vector<DayRun>& runs);

// The left edge of day column `day` (0..kDays; kDays gives the right edge)
// of a `width` wide area whose first `gutter` pixels hold the hours.
int column_left(int width, int gutter, int day);
// The column at `x`; none in the gutter or beyond the last day.
std::optional<int> column_at(int width, int gutter, int x);

}  // namespace harnoly::ui::week
