// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The week view's placement apart from any widget: times read, overlapping
// hours side by side, runs of days in lanes, the columns' edges.
#include "ui/window/week_layout.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace harnoly::ui::week {
namespace {

// A text that parses is also written back through hh_mm, so the two functions are checked as
// inverses. 09:05 is 9 * 60 + 5 = 545 minutes, and the last minute accepted is 1439, since 24:00
// is refused.
TEST(WeekLayout, TimesAreReadOnlyAsHhMm) {
    const struct {
        const char* text;
        std::optional<int> minutes;
    } cases[] = {{"00:00", 0},
                 {"09:05", 545},
                 {"23:59", 1439},
                 {"24:00", std::nullopt},
                 {"12:60", std::nullopt},
                 {"9:05", std::nullopt},
                 {"09-05", std::nullopt},
                 {"", std::nullopt},
                 {"ab:cd", std::nullopt},
                 {"09:050", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(minutes_of(c.text), c.minutes);
        if (c.minutes) {
            EXPECT_EQ(hh_mm(*c.minutes), c.text);
        }
    }
}

// Writes each place as "column/columns" and a trailing space, in the order the spans were given.
// No spans give an empty text, and the expected strings below need their last space.
std::string places_text(const std::vector<Span>& spans) {
    std::string out;
    for (const SideBySide& place : side_by_side(spans))
        out += std::to_string(place.column) + "/" + std::to_string(place.columns) + " ";
    return out;
}

// Spans are in minutes and their end is exclusive: 600-660 and 660-720 both get the full width.
// The second number counts the columns of the whole group, so in the chain the third span,
// starting at 720 after the first ended at 700, returns to column 0 but is still half as wide.
TEST(WeekLayout, OverlappingHoursStandSideBySide) {
    const struct {
        const char* what;
        std::vector<Span> spans;
        const char* places;
    } cases[] = {
        {"none", {}, ""},
        {"one alone takes the width", {{600, 660}}, "0/1 "},
        {"one after another share nothing", {{600, 660}, {660, 720}}, "0/1 0/1 "},
        {"two at once", {{600, 720}, {630, 660}}, "0/2 1/2 "},
        {"given out of order", {{630, 660}, {600, 720}}, "1/2 0/2 "},
        // The third overlaps the first only: it takes the second's column once that ended.
        {"a column freed is taken again", {{600, 780}, {610, 640}, {650, 700}}, "0/2 1/2 1/2 "},
        {"three at once", {{600, 700}, {600, 700}, {600, 700}}, "0/3 1/3 2/3 "},
        // A chain of overlaps is one group, however far it reaches.
        {"a chain", {{600, 700}, {650, 750}, {720, 800}}, "0/2 1/2 0/2 "},
        {"a group ends, the next starts anew", {{600, 700}, {650, 700}, {800, 900}}, "0/2 1/2 0/1 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(places_text(c.spans), c.places);
    }
}

// Both ends of a run count as occupied. {0, 3} and {2, 5} share days 2 and 3, so the second goes
// to lane 1, while {4, 6} finds lane 0 free again after day 3. Lanes come back in the order of the
// runs.
TEST(WeekLayout, RunsOfDaysTakeTheLowestFreeLane) {
    const struct {
        const char* what;
        std::vector<DayRun> runs;
        std::vector<int> lanes;
    } cases[] = {
        {"apart", {{0, 1}, {2, 3}}, {0, 0}},
        {"crossing", {{0, 3}, {2, 5}, {4, 6}}, {0, 1, 0}},
        {"on one day", {{3, 3}, {3, 3}, {3, 3}}, {0, 1, 2}},
        {"a gap found below", {{0, 6}, {0, 1}, {3, 4}, {2, 2}}, {0, 1, 1, 1}},
        {"beyond the week cut to it", {{-3, 2}, {5, 12}, {6, 6}}, {0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(lanes_of(c.runs), c.lanes);
    }
}

TEST(WeekLayout, ColumnsShareTheWidthRightOfTheGutter) {
    constexpr int kWidth = 56 + 700;
    // The last pass takes day == kDays, which is the right edge of the last column.
    for (int day = 0; day <= kDays; ++day)
        EXPECT_EQ(column_left(kWidth, 56, day), 56 + 100 * day) << day;
    // A column owns its left edge but not its right one: 155 is still day 0, 156 is day 1, and
    // 756, the full width, belongs to no day.
    const struct {
        int x;
        std::optional<int> day;
    } cases[] = {{0, std::nullopt}, {55, std::nullopt}, {56, 0}, {155, 0}, {156, 1},
                 {755, 6},          {756, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(column_at(kWidth, 56, c.x), c.day) << c.x;
}

}  // namespace
}  // namespace harnoly::ui::week
