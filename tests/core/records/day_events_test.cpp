// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// get_day_events: what a month grid reads of a crowded month, each day's
// count and first lines, agrees with the day's whole list.
#include "core/records/database.hpp"
#include "tests/support/records_test.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace harnoly::database {
namespace {

using date::make;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// "start title" for each event, in the order given.
std::vector<std::string> lines_of(const std::vector<EventRecord>& events) {
    std::vector<std::string> lines;
    for (const EventRecord& e : events)
        lines.push_back(e.start_time + " " + e.title);
    return lines;
}

class DayEventsTest : public test_support::RecordsTest {
protected:
    static constexpr int kCrowded = 300;

    void SetUp() override {
        RecordsTest::SetUp();
        init_db();
        // 10 March: 300 events at every hour, each tenth all day, added in
        // an order the day does not list them in.
        for (int i = 0; i < kCrowded; ++i) {
            char time[8];
            std::snprintf(time, sizeof time, "%02d:%02d", 23 - i % 24, i % 60);
            add_event(kBusy, EventFields{.title = "모임 " + std::to_string(i),
                                         .start_time = i % 10 == 0 ? std::string() : std::string(time)});
        }
        // Tuesdays at 06:00 from February (10 March among them): the 17th
        // skipped, the 24th moved to the 25th at 05:00.
        const std::int64_t series = add_event(
            make(2026, 2, 3), EventFields{.title = "새벽기도", .start_time = "06:00", .rule = "FREQ=WEEKLY"});
        skip_occurrence(series, make(2026, 3, 17));
        change_occurrence(series, make(2026, 3, 24), make(2026, 3, 25),
                          EventFields{.title = "옮긴 새벽기도", .start_time = "05:00"});
        add_event(make(2026, 3, 31), "말일 모임");
        add_event(make(2026, 4, 1), "다음 달");
        // A date text that is no date sorts inside the month but is none of its days.
        raw().exec("INSERT INTO events (date_key, title) VALUES ('2026-03-45', 'no date')");
    }

    static constexpr Date kBusy = make(2026, 3, 10);
    static constexpr Date kFirst = make(2026, 3, 1);
    static constexpr Date kLast = make(2026, 3, 31);
};

TEST_F(DayEventsTest, EachDayHasItsWholeListsCountAndFirstLines) {
    for (const std::size_t lines : {std::size_t{0}, std::size_t{2}, std::size_t{5}}) {
        const std::map<std::string, DayEvents> days = get_day_events(kFirst, kLast, lines);
        std::size_t days_with_events = 0;
        for (Date d = kFirst; d <= kLast; d = date::add_days(d, 1)) {
            const std::vector<EventRecord> whole = get_events(d);
            const auto found = days.find(date::date_key(d));
            if (whole.empty()) {
                EXPECT_EQ(found, days.end()) << date::date_key(d);
                continue;
            }
            ++days_with_events;
            ASSERT_NE(found, days.end()) << date::date_key(d);
            EXPECT_EQ(found->second.count, whole.size()) << date::date_key(d);
            const std::size_t shown = std::min(lines, whole.size());
            EXPECT_EQ(found->second.first, std::vector<EventRecord>(whole.begin(), whole.begin() + shown))
                << date::date_key(d) << " with " << lines << " lines";
        }
        EXPECT_EQ(days.size(), days_with_events) << "no day outside the month, none without events";
    }
}

TEST_F(DayEventsTest, SeriesSkippedAndMovedDatesCountWhereTheyFall) {
    struct Case {
        Date day;
        std::size_t count;
        std::vector<std::string> first;
    };
    const Case cases[] = {
        // All-day events first, in the order added.
        {kBusy, kCrowded + 1, {" 모임 0", " 모임 10"}},
        {make(2026, 3, 3), 1, {"06:00 새벽기도"}},
        {make(2026, 3, 17), 0, {}},
        {make(2026, 3, 24), 0, {}},
        {make(2026, 3, 25), 1, {"05:00 옮긴 새벽기도"}},
        {make(2026, 3, 31), 2, {" 말일 모임", "06:00 새벽기도"}},
    };
    const std::map<std::string, DayEvents> days = get_day_events(kFirst, kLast, 2);
    for (const Case& c : cases) {
        const auto found = days.find(date::date_key(c.day));
        if (c.count == 0) {
            EXPECT_EQ(found, days.end()) << date::date_key(c.day);
            continue;
        }
        ASSERT_NE(found, days.end()) << date::date_key(c.day);
        EXPECT_EQ(found->second.count, c.count) << date::date_key(c.day);
        EXPECT_EQ(lines_of(found->second.first), c.first) << date::date_key(c.day);
    }
    // The crowded day's whole list: its 30 all-day events, then the earliest time.
    const std::vector<EventRecord> whole = get_events(kBusy);
    ASSERT_EQ(whole.size(), std::size_t{kCrowded + 1});
    EXPECT_THAT(lines_of({whole[29], whole[30]}), ElementsAre(" 모임 290", "00:11 모임 71"));
}

TEST_F(DayEventsTest, ARangeTakesItsOwnDaysOnly) {
    EXPECT_THAT(get_day_events(make(2026, 3, 11), make(2026, 3, 16), 2), IsEmpty());
    const auto one = get_day_events(kBusy, kBusy, 1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one.at("2026-03-10").count, std::size_t{kCrowded + 1});
    EXPECT_THAT(lines_of(one.at("2026-03-10").first), ElementsAre(" 모임 0"));
    EXPECT_THAT(get_day_events(kLast, kFirst, 2), IsEmpty()) << "a range that ends before it begins";
}

}  // namespace
}  // namespace harnoly::database
