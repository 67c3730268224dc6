// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Repeat rules expanded by libical, against dates worked out by hand on a
// calendar, and the rule text the dialog's choices make.
#include "core/records/recurrence.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace harnoly::recurrence {
namespace {

using date::make;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

std::vector<std::string> keys_of(const std::vector<Date>& dates) {
    std::vector<std::string> keys;
    for (const Date d : dates)
        keys.push_back(date::date_key(d));
    return keys;
}

struct ExpandCase {
    const char* name;
    const char* rule;
    Date start;
    const char* start_time;
    Date from;
    Date to;
    std::vector<std::string> expected;
};

TEST(Recurrence, ExpandsToTheDatesOfACalendar) {
    const ExpandCase cases[] = {
        {"weekly on Wednesdays, across the year end",
         "FREQ=WEEKLY;BYDAY=WE",
         make(2026, 12, 2),
         "19:30",
         make(2026, 12, 1),
         make(2027, 1, 10),
         {"2026-12-02", "2026-12-09", "2026-12-16", "2026-12-23", "2026-12-30", "2027-01-06"}},
        {"the same series asked about decades after it began",
         "FREQ=WEEKLY;BYDAY=WE",
         make(1998, 1, 7),
         "19:30",
         make(2026, 12, 1),
         make(2027, 1, 10),
         {"2026-12-02", "2026-12-09", "2026-12-16", "2026-12-23", "2026-12-30", "2027-01-06"}},
        {"Monday to Saturday at 06:00",
         "FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR,SA",
         make(2026, 3, 2),
         "06:00",
         make(2026, 3, 7),
         make(2026, 3, 16),
         {"2026-03-07", "2026-03-09", "2026-03-10", "2026-03-11", "2026-03-12", "2026-03-13", "2026-03-14",
          "2026-03-16"}},
        {"every other Sunday",
         "FREQ=WEEKLY;INTERVAL=2;BYDAY=SU",
         make(2026, 1, 4),
         "11:00",
         make(2026, 1, 1),
         make(2026, 2, 5),
         {"2026-01-04", "2026-01-18", "2026-02-01"}},
        {"third Saturday monthly",
         "FREQ=MONTHLY;BYDAY=3SA",
         make(2026, 1, 17),
         "",
         make(2026, 1, 1),
         make(2026, 4, 30),
         {"2026-01-17", "2026-02-21", "2026-03-21", "2026-04-18"}},
        {"last Sunday monthly",
         "FREQ=MONTHLY;BYDAY=-1SU",
         make(2026, 1, 25),
         "14:00",
         make(2026, 1, 1),
         make(2026, 4, 30),
         {"2026-01-25", "2026-02-22", "2026-03-29", "2026-04-26"}},
        {"first Sunday of every third month",
         "FREQ=MONTHLY;INTERVAL=3;BYDAY=1SU",
         make(2026, 1, 4),
         "11:00",
         make(2026, 1, 1),
         make(2027, 1, 31),
         {"2026-01-04", "2026-04-05", "2026-07-05", "2026-10-04", "2027-01-03"}},
        {"the 31st skips shorter months",
         "FREQ=MONTHLY;BYMONTHDAY=31",
         make(2026, 1, 31),
         "",
         make(2026, 1, 1),
         make(2026, 6, 30),
         {"2026-01-31", "2026-03-31", "2026-05-31"}},
        {"yearly on 29 February",
         "FREQ=YEARLY",
         make(2024, 2, 29),
         "",
         make(2024, 1, 1),
         make(2033, 12, 31),
         {"2024-02-29", "2028-02-29", "2032-02-29"}},
        {"until a date, timed",
         "FREQ=WEEKLY;BYDAY=WE;UNTIL=20261216T235959",
         make(2026, 12, 2),
         "19:30",
         make(2026, 1, 1),
         make(2027, 12, 31),
         {"2026-12-02", "2026-12-09", "2026-12-16"}},
        {"until a date, all day",
         "FREQ=DAILY;UNTIL=20261231",
         make(2026, 12, 29),
         "",
         make(2026, 12, 1),
         make(2027, 1, 31),
         {"2026-12-29", "2026-12-30", "2026-12-31"}},
        {"for a count",
         "FREQ=MONTHLY;BYDAY=-1SU;COUNT=3",
         make(2026, 1, 25),
         "",
         make(2026, 1, 1),
         make(2026, 12, 31),
         {"2026-01-25", "2026-02-22", "2026-03-29"}},
        {"for a count, asked about its end only",
         "FREQ=MONTHLY;BYDAY=-1SU;COUNT=3",
         make(2026, 1, 25),
         "",
         make(2026, 3, 1),
         make(2026, 12, 31),
         {"2026-03-29"}},
        {"a range before the start",
         "FREQ=DAILY",
         make(2026, 5, 1),
         "",
         make(2026, 4, 1),
         make(2026, 4, 30),
         {}},
        {"a range of one day",
         "FREQ=WEEKLY;BYDAY=WE",
         make(2026, 12, 2),
         "19:30",
         make(2026, 12, 9),
         make(2026, 12, 9),
         {"2026-12-09"}},
    };
    for (const ExpandCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Expansion expansion = expand(c.rule, c.start, c.start_time, c.from, c.to);
        EXPECT_EQ(expansion.rule_error, "");
        EXPECT_EQ(keys_of(expansion.dates), c.expected);
    }
}

TEST(Recurrence, ARefusedRuleIsReportedNotExpanded) {
    struct Case {
        const char* rule;
        const char* why;
    };
    const Case cases[] = {
        {"FREQ=FORTNIGHTLY", "cannot read"},
        {"BYDAY=WE", "cannot read"},
        {"garbage;;=", "cannot read"},
        {"FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=30", "cannot expand"},
        {"FREQ=HOURLY", "more often than daily"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        const Expansion expansion =
            expand(c.rule, make(2026, 1, 1), "", make(2026, 1, 1), make(2026, 12, 31));
        EXPECT_THAT(expansion.rule_error, HasSubstr(c.why));
        EXPECT_THAT(expansion.dates, IsEmpty());
        EXPECT_EQ(rule_problem(c.rule, make(2026, 1, 1), ""), expansion.rule_error);
    }
    EXPECT_EQ(rule_problem("FREQ=WEEKLY;BYDAY=WE", make(2026, 1, 7), "19:30"), "");
}

TEST(Recurrence, ChoicesBecomeRuleText) {
    struct Case {
        const char* name;
        RuleChoice choice;
        Date start;
        bool timed;
        const char* expected;
    };
    const Case cases[] = {
        {"daily", {.frequency = Frequency::daily}, make(2026, 1, 1), false, "FREQ=DAILY"},
        {"Monday to Saturday",
         {.frequency = Frequency::weekly, .weekdays = {5, 0, 1, 2, 3, 4, 0}},
         make(2026, 3, 2),
         true,
         "FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR,SA"},
        {"every other week on the start's weekday",
         {.frequency = Frequency::weekly, .interval = 2},
         make(2026, 12, 2),
         true,
         "FREQ=WEEKLY;BYDAY=WE;INTERVAL=2"},
        {"monthly on the day number",
         {.frequency = Frequency::monthly},
         make(2026, 1, 31),
         false,
         "FREQ=MONTHLY;BYMONTHDAY=31"},
        {"third Saturday",
         {.frequency = Frequency::monthly, .week_of_month = 3},
         make(2026, 1, 17),
         false,
         "FREQ=MONTHLY;BYDAY=3SA"},
        {"last Sunday",
         {.frequency = Frequency::monthly, .week_of_month = -1},
         make(2026, 1, 25),
         false,
         "FREQ=MONTHLY;BYDAY=-1SU"},
        {"first Sunday of every third month",
         {.frequency = Frequency::monthly, .interval = 3, .week_of_month = 1},
         make(2026, 1, 4),
         true,
         "FREQ=MONTHLY;BYDAY=1SU;INTERVAL=3"},
        {"yearly, five times",
         {.frequency = Frequency::yearly, .count = 5},
         make(2024, 2, 29),
         false,
         "FREQ=YEARLY;COUNT=5"},
        {"until, timed",
         {.frequency = Frequency::weekly, .until = make(2026, 12, 16)},
         make(2026, 12, 2),
         true,
         "FREQ=WEEKLY;BYDAY=WE;UNTIL=20261216T235959"},
        {"until, all day",
         {.frequency = Frequency::daily, .until = make(2026, 12, 31)},
         make(2026, 12, 29),
         false,
         "FREQ=DAILY;UNTIL=20261231"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string rule = build_rule(c.choice, c.start, c.timed);
        EXPECT_EQ(rule, c.expected);
        EXPECT_EQ(rule_problem(rule, c.start, c.timed ? "10:00" : ""), "");
        // A stored rule reads back as the same choices.
        const std::optional<RuleChoice> back = choice_of(rule, c.start, c.timed);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(build_rule(*back, c.start, c.timed), rule);
    }
}

TEST(Recurrence, RulesTheChoicesCannotSayHaveNoChoices) {
    struct Case {
        const char* rule;
        Date start;
    };
    const Case cases[] = {
        {"FREQ=MONTHLY;BYMONTHDAY=15", make(2026, 1, 10)},  // not the start's day
        {"FREQ=WEEKLY;BYDAY=MO;BYHOUR=9", make(2026, 1, 5)},
        {"FREQ=MONTHLY;BYDAY=2TU,4TU", make(2026, 1, 13)},
        {"FREQ=HOURLY", make(2026, 1, 1)},
        {"not a rule", make(2026, 1, 1)},
        {"", make(2026, 1, 1)},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(choice_of(c.rule, c.start, false).has_value()) << c.rule;
}

TEST(Recurrence, WrongChoicesAreRefused) {
    struct Case {
        const char* name;
        RuleChoice choice;
        const char* why;
    };
    const Case cases[] = {
        {"no interval", {.frequency = Frequency::daily, .interval = 0}, "interval"},
        {"no count", {.frequency = Frequency::daily, .count = 0}, "count"},
        {"both ends", {.frequency = Frequency::daily, .until = make(2026, 2, 1), .count = 3}, "not both"},
        {"end before start",
         {.frequency = Frequency::daily, .until = make(2025, 12, 31)},
         "before the start"},
        {"weekday past Sunday", {.frequency = Frequency::weekly, .weekdays = {7}}, "weekday 7"},
        {"fifth week", {.frequency = Frequency::monthly, .week_of_month = 5}, "week of the month"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            build_rule(c.choice, make(2026, 1, 1), false);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.why));
        }
    }
}

}  // namespace
}  // namespace harnoly::recurrence
