// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/week_layout.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <numeric>
#include <string>

namespace harnoly::ui::week {

// Stateless arithmetic for the week view: times to minutes and back, places for overlapping
// events, and day columns to pixels and back. Both placing functions are greedy, taking the first
// free column or lane, and give their results in the order of the input, so a caller can match
// them by index. column_at asks column_left for its edges, so hit testing and drawing agree on
// where a day begins.
std::optional<int> minutes_of(std::string_view hh_mm) {
    const auto digit = [&hh_mm](std::size_t i) { return hh_mm[i] >= '0' && hh_mm[i] <= '9'; };
    // The length is tested first because digit indexes the text without a bounds check.
    if (hh_mm.size() != 5 || hh_mm[2] != ':' || !digit(0) || !digit(1) || !digit(3) || !digit(4))
        return std::nullopt;
    const int hours = (hh_mm[0] - '0') * 10 + (hh_mm[1] - '0');
    const int minutes = (hh_mm[3] - '0') * 10 + (hh_mm[4] - '0');
    if (hours > 23 || minutes > 59)
        return std::nullopt;
    return hours * 60 + minutes;
}

std::string hh_mm(int minutes) {
    char text[8];
    // The hour wraps at 24, so 1440 gives "00:00".
    std::snprintf(text, sizeof text, "%02d:%02d", (minutes / 60) % 24, minutes % 60);
    return text;
}

std::vector<SideBySide> side_by_side(const std::vector<Span>& spans) {
    std::vector<std::size_t> order(spans.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Sorts indexes rather than spans, so that results can go back to the caller's order. On equal
    // starts the longer span comes first and so takes the column further left.
    std::ranges::stable_sort(order, [&spans](std::size_t a, std::size_t b) {
        return spans[a].start != spans[b].start ? spans[a].start < spans[b].start
                                                : spans[a].end > spans[b].end;
    });
    std::vector<SideBySide> places(spans.size());
    std::vector<int> column_ends;    // each column's last end in the current group
    std::vector<std::size_t> group;  // the spans of the current group
    int group_end = 0;
    const auto close_group = [&] {
        // The number of columns is known only once the group is complete, so it is written back to
        // its members here.
        for (std::size_t i : group)
            places[i].columns = static_cast<int>(column_ends.size());
        group.clear();
        column_ends.clear();
    };
    for (std::size_t i : order) {
        const Span& span = spans[i];
        // A span that starts exactly at the group's end does not overlap it: 540-600 and 600-660
        // each get the full width.
        if (!group.empty() && span.start >= group_end)
            close_group();
        // With 540-660, 540-600 and 600-660 the first two take columns 0 and 1. The third is still
        // in the group, which lasts until 660, and reuses column 1, so all three have 2 columns.
        const auto free = std::ranges::find_if(column_ends, [&span](int end) { return end <= span.start; });
        const auto column = static_cast<int>(free - column_ends.begin());
        if (free == column_ends.end())
            column_ends.push_back(span.end);
        else
            *free = span.end;
        places[i].column = column;
        group.push_back(i);
        // Keeps the latest end of the group, not that of the last span, so a short event inside a
        // long one does not end the group early.
        group_end = group.size() == 1 ? span.end : std::max(group_end, span.end);
    }
    // No later span closes the last group, so it is closed here.
    close_group();
    return places;
}

std::vector<int> lanes_of(const std::vector<DayRun>& runs) {
    std::vector<std::array<bool, kDays>> taken;
    std::vector<int> lanes;
    lanes.reserve(runs.size());
    for (const DayRun& run : runs) {
        const int first = std::clamp(run.first, 0, kDays - 1);
        // The lower bound is first, so a run covers at least one day even when its last day comes
        // before its first.
        const int last = std::clamp(run.last, first, kDays - 1);
        const auto is_free = [&](const std::array<bool, kDays>& lane) {
            return std::none_of(lane.begin() + first, lane.begin() + last + 1, [](bool t) { return t; });
        };
        // Runs 0-2, 2-4 and 3-5 get lanes 0, 1 and 0: the second meets the first on day 2, the
        // third does not.
        auto lane = std::ranges::find_if(taken, is_free);
        if (lane == taken.end())
            lane = taken.insert(taken.end(), std::array<bool, kDays>{});
        std::fill(lane->begin() + first, lane->begin() + last + 1, true);
        lanes.push_back(static_cast<int>(lane - taken.begin()));
    }
    return lanes;
}

int column_left(int width, int gutter, int day) {
    const int days_width = std::max(0, width - gutter);
    // Multiplying before dividing spreads the remainder over the days and puts the edge of day 7
    // exactly at width. An area narrower than the gutter puts every edge at the gutter.
    return gutter + days_width * std::clamp(day, 0, kDays) / kDays;
}

std::optional<int> column_at(int width, int gutter, int x) {
    if (x < gutter || x >= width)
        return std::nullopt;
    for (int day = 0; day < kDays; ++day) {
        if (x < column_left(width, gutter, day + 1))
            return day;
    }
    return std::nullopt;
}

}  // namespace harnoly::ui::week
