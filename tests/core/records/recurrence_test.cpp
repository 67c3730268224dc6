// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Repeat rules expanded by libical, against dates worked out by hand on a
// calendar, and the rule text the dialog's choices make.
#include "core/records/recurrence.hpp"
#include "core/records/rule_text.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace harnoly::recurrence {
namespace {

using date::make;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Turns each date into its text key, such as 2026-12-02, and keeps the order given. Comparing
// whole lists of keys fails on a date that is missing, extra, repeated or out of order, and a
// failed check prints dates a person can read.
std::vector<std::string> keys_of(const std::vector<Date>& dates) {
    std::vector<std::string> keys;
    for (const Date d : dates)
        keys.push_back(date::date_key(d));
    return keys;
}

// One question put to expand() and the dates it must answer with. Two tables use it:
// ExpandsToTheDatesOfACalendar runs its rows one after another, TheStartIsAlwaysTheFirstOccurrence
// clears the cache before each row.
struct ExpandCase {
    const char* name;
    const char* rule;
    Date start;
    // An empty string makes the series all-day, a time such as 19:30 makes it timed. The form of
    // UNTIL goes with it: the timed row ends in T235959, which is later than 19:30, so the
    // occurrence on 2026-12-16 itself still belongs to the series.
    const char* start_time;
    // Both ends belong to the range: asked from 2026-12-09 to 2026-12-09, the Wednesday series
    // answers with that one day.
    Date from;
    Date to;
    // The start is listed whenever the range holds it, even if the rule does not name it: the
    // Friday the 13th series begun on 2026-01-01 lists that Thursday first. An empty list means a
    // good rule with no date in the range.
    std::vector<std::string> expected;
};

// Several rows ask about a range far from the start, where the rhythm of INTERVAL must still count
// from the start. From 1998-01-06 to 2026-03-10 are 10290 days, or 490 periods of 21 days, so the
// three-week series falls on 10 March, skips the 17th and the 24th and comes back on the 31st.
TEST(Recurrence, ExpandsToTheDatesOfACalendar) {
    // A day that a month lacks is skipped, not moved: the 31st goes from January to March. The
    // year 2100 has no 29 February, so the yearly series goes from 2096 to 2104, and the one bound
    // to Mondays from 2072 to 2112 instead of after 28 years. A COUNT runs from the start, not
    // from the range: 520 Sundays from 2026-01-04 end 519 weeks later, on 2035-12-16, though the
    // range goes on into January.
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
        // Edge rules, some with dates years apart, asked about far from their start.
        {"the last weekday of each month",
         "FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1",
         make(2026, 1, 30),
         "",
         make(2026, 1, 1),
         make(2026, 5, 31),
         {"2026-01-30", "2026-02-27", "2026-03-31", "2026-04-30", "2026-05-29"}},
        {"the second-to-last of Tuesdays and Thursdays",
         "FREQ=MONTHLY;BYDAY=TU,TH;BYSETPOS=-2",
         make(2026, 1, 1),
         "",
         make(2026, 1, 1),
         make(2026, 3, 31),
         // The start counts as the first occurrence, though the rule passes it by.
         {"2026-01-01", "2026-01-27", "2026-02-24", "2026-03-26"}},
        {"a fifth Sunday, in the months that have one",
         "FREQ=MONTHLY;BYDAY=5SU",
         make(2026, 3, 29),
         "11:00",
         make(2026, 1, 1),
         make(2026, 12, 31),
         {"2026-03-29", "2026-05-31", "2026-08-30", "2026-11-29"}},
        {"29 February, asked about a century on",
         "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29",
         make(2024, 2, 29),
         "",
         make(2096, 1, 1),
         make(2108, 12, 31),
         {"2096-02-29", "2104-02-29", "2108-02-29"}},
        {"29 February falling on a Monday, 40 years apart",
         "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29;BYDAY=MO",
         make(2044, 2, 29),
         "",
         make(2044, 1, 1),
         make(2120, 12, 31),
         {"2044-02-29", "2072-02-29", "2112-02-29"}},
        {"monthly on 29 February",
         "FREQ=MONTHLY;BYMONTH=2;BYMONTHDAY=29",
         make(2096, 2, 29),
         "",
         make(2096, 1, 1),
         make(2104, 12, 31),
         {"2096-02-29", "2104-02-29"}},
        {"the 31st monthly skips short months, a year on",
         "FREQ=MONTHLY;BYMONTHDAY=31",
         make(2026, 1, 31),
         "",
         make(2027, 1, 1),
         make(2027, 8, 31),
         {"2027-01-31", "2027-03-31", "2027-05-31", "2027-07-31", "2027-08-31"}},
        {"Friday the 13th, written daily",
         "FREQ=DAILY;BYMONTHDAY=13;BYDAY=FR",
         make(2026, 1, 1),
         "",
         make(2026, 1, 1),
         make(2027, 12, 31),
         {"2026-01-01", "2026-02-13", "2026-03-13", "2026-11-13", "2027-08-13"}},
        {"Christmas, written daily",
         "FREQ=DAILY;BYMONTH=12;BYMONTHDAY=25",
         make(2026, 1, 1),
         "",
         make(2026, 6, 1),
         make(2028, 1, 31),
         {"2026-12-25", "2027-12-25"}},
        {"the years with 53 Mondays",
         "FREQ=YEARLY;BYDAY=MO;BYSETPOS=53",
         make(2026, 1, 1),
         "",
         make(2026, 1, 1),
         make(2040, 12, 31),
         {"2026-01-01", "2029-12-31", "2035-12-31", "2040-12-31"}},
        {"every other week from 1600, asked about in 2026",
         "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO",
         make(1600, 1, 3),
         "06:00",
         make(2026, 3, 1),
         make(2026, 3, 31),
         {"2026-03-02", "2026-03-16", "2026-03-30"}},
        {"every third week on two days, from 1998",
         "FREQ=WEEKLY;INTERVAL=3;BYDAY=TU,TH",
         make(1998, 1, 6),
         "",
         make(2026, 3, 1),
         make(2026, 3, 31),
         {"2026-03-10", "2026-03-12", "2026-03-31"}},
        {"a count, asked about after its end",
         "FREQ=DAILY;COUNT=3",
         make(2026, 1, 30),
         "",
         make(2026, 2, 1),
         make(2027, 12, 31),
         {"2026-02-01"}},
        {"a count of ten years, asked about at its end",
         "FREQ=WEEKLY;BYDAY=SU;COUNT=520",
         make(2026, 1, 4),
         "11:00",
         make(2035, 12, 1),
         make(2036, 1, 31),
         {"2035-12-02", "2035-12-09", "2035-12-16"}},
        {"until a date, far from the start",
         "FREQ=MONTHLY;BYDAY=-1SU;UNTIL=20400101",
         make(2026, 1, 25),
         "",
         make(2039, 11, 1),
         make(2040, 3, 31),
         {"2039-11-27", "2039-12-25"}},
    };
    // The cache is not cleared between rows, so nothing an earlier row leaves behind may change a
    // later answer. The two COUNT=3 rows on the last Sunday differ in their range alone: the first
    // gets all three dates, the second just 2026-03-29.
    for (const ExpandCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Expansion expansion = expand(c.rule, c.start, c.start_time, c.from, c.to);
        // Checked apart from the dates, because a refused rule also comes back without dates. For
        // the row whose range lies before its start, the empty error text is what tells a good
        // answer from a refusal.
        EXPECT_EQ(expansion.rule_error, "");
        EXPECT_EQ(keys_of(expansion.dates), c.expected);
    }
}

// A refusal is returned in rule_error and not thrown, so a caller has to read that field before it
// takes an empty list of dates to mean a free range.
TEST(Recurrence, ARefusedRuleIsReportedNotExpanded) {
    struct Case {
        const char* rule;
        Date start;
        const char* why;
    };
    // The first three rules cannot be read at all, and BYDAY=WE is among them because it has no
    // FREQ. The others can be read and are refused for what they ask: a day no February has, a
    // start too far off, or several occurrences within one day.
    const Case cases[] = {
        {"FREQ=FORTNIGHTLY", make(2026, 1, 1), "cannot read"},
        {"BYDAY=WE", make(2026, 1, 1), "cannot read"},
        {"garbage;;=", make(2026, 1, 1), "cannot read"},
        {"FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=30", make(2026, 1, 1), "no month of it has a day BYMONTHDAY=30"},
        {"FREQ=YEARLY", make(2600, 1, 1), "cannot expand it from 2600-01-01"},
        {"FREQ=HOURLY", make(2026, 1, 1), "more often than daily"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // The range opens on the start, so a rule that was expanded by mistake would return at
        // least that day. It closes in 2700 because one start lies in 2600; an earlier end would
        // turn that row's range round.
        const Expansion expansion = expand(c.rule, c.start, "", c.start, make(2700, 12, 31));
        // A fragment is matched and not the whole message, so a row holds expand() to the reason
        // for the refusal and leaves the words around it free.
        EXPECT_THAT(expansion.rule_error, HasSubstr(c.why));
        EXPECT_THAT(expansion.dates, IsEmpty());
        // rule_problem() takes no range, yet it has to give the same words as expand(). A rule can
        // therefore be checked before it is stored, and the message does not change when the
        // series is shown.
        EXPECT_EQ(rule_problem(c.rule, c.start, ""), expansion.rule_error);
    }
    // The counterpart to the rows above: a good rule gives an empty text, so a rule_problem() that
    // refused everything would not pass.
    EXPECT_EQ(rule_problem("FREQ=WEEKLY;BYDAY=WE", make(2026, 1, 7), "19:30"), "");
}

// Rules that would send libical searching for years, or for ever, are
// refused from their parts alone: not one libical step is taken, and the
// refusal is kept, so asking again costs nothing.
TEST(Recurrence, RulesThatCostLibicalYearsAreRefusedBeforeItSteps) {
    // The fragment in why often carries the number that was worked out, such as the most dates a
    // month can hold. A refusal for some other reason would then not match.
    struct Case {
        const char* rule;
        Date start;
        const char* why;
    };
    // Many rows turn on where the start puts the rhythm. Every 12 months from February meets
    // Februaries alone, so day 31 never comes; every 4 years from 2025 misses the leap years;
    // every 7 days from a Tuesday stays on Tuesdays, so BYDAY=MO finds nothing. Others are plain
    // counts: five hours times five minutes make 25 times a day, and from 2026-01-01 to 2028-02-29
    // are 789 days, above the 450 allowed. A new row needs a rule and start not yet in the table,
    // since a refusal already kept is not read again.
    const Case cases[] = {
        // No date at all.
        {"FREQ=MONTHLY;BYMONTHDAY=31;BYSETPOS=2", make(2026, 1, 31),
         "BYSETPOS=2 asks for more dates than a month of it holds (at most 1)"},
        {"FREQ=MONTHLY;BYDAY=MO;BYSETPOS=6", make(2026, 1, 5), "than a month of it holds (at most 5)"},
        {"FREQ=YEARLY;BYMONTH=1,3;BYMONTHDAY=31;BYSETPOS=-3", make(2026, 1, 31),
         "a year of it holds (at most 2)"},
        {"FREQ=MONTHLY;BYMONTH=2;BYMONTHDAY=31", make(2026, 1, 31), "no month of it has a day BYMONTHDAY=31"},
        {"FREQ=DAILY;BYMONTH=4,6;BYMONTHDAY=31", make(2026, 1, 1), "BYMONTH=4,6 has at most 30 days"},
        {"FREQ=MONTHLY;BYDAY=6MO", make(2026, 1, 5), "more of a weekday than a month has (5)"},
        {"FREQ=YEARLY;BYDAY=-54SU", make(2026, 1, 4), "more of a weekday than a year has (53)"},
        {"FREQ=YEARLY;BYMONTH=13", make(2026, 1, 1), "BYMONTH=13 names no month"},
        {"FREQ=MONTHLY;INTERVAL=12;BYMONTHDAY=31", make(2026, 2, 28),
         "from its start, 2026-02-28, it falls on no date for more than 150 months"},
        {"FREQ=MONTHLY;INTERVAL=2;BYMONTH=1,3", make(2026, 2, 1), "no date for more than 150 months"},
        {"FREQ=YEARLY;INTERVAL=4;BYMONTH=2;BYMONTHDAY=29", make(2025, 2, 1),
         "no date for more than 150 years"},
        {"FREQ=DAILY;INTERVAL=7;BYDAY=MO", make(2026, 1, 6), "no date for more than 450 days"},
        {"FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29;UNTIL=20270101", make(2026, 1, 1),
         "no date between its start and its end (UNTIL) 2027-01-01"},
        {"FREQ=YEARLY;UNTIL=20200101", make(2026, 1, 1), "its end (UNTIL) 2020-01-01 lies before its start"},
        // Dates libical would step to one day at a time, years apart.
        {"FREQ=DAILY;BYMONTH=2;BYMONTHDAY=29", make(2026, 1, 1),
         "from its start, 2026-01-01, it falls on no date for more than 450 days"},
        {"FREQ=DAILY;COUNT=30000", make(2026, 1, 1),
         "COUNT=30000 libical would step through more than 20000 days"},
        {"FREQ=DAILY;BYHOUR=0,1,2,3,4;BYMINUTE=0,10,20,30,40", make(2026, 1, 1), "falls 25 times a day"},
        // Parts that contradict the frequency, or that libical misreads.
        {"FREQ=DAILY;BYDAY=1MO", make(2026, 1, 5), "a numbered BYDAY (1MO) does not go with FREQ=DAILY"},
        {"FREQ=WEEKLY;BYDAY=2TU,WE", make(2026, 1, 6), "(2TU,WE) does not go with FREQ=WEEKLY"},
        {"FREQ=WEEKLY;BYMONTHDAY=1", make(2026, 1, 1), "BYMONTHDAY does not go with FREQ=WEEKLY"},
        {"FREQ=MONTHLY;BYYEARDAY=1", make(2026, 1, 1), "BYYEARDAY does not go with FREQ=MONTHLY"},
        {"FREQ=MONTHLY;BYWEEKNO=20", make(2026, 1, 1), "BYWEEKNO does not go with FREQ=MONTHLY"},
        {"FREQ=YEARLY;BYWEEKNO=20;BYDAY=1MO", make(2026, 1, 1), "BYWEEKNO dates outside the weeks named"},
        {"FREQ=YEARLY;BYMONTH=3;BYYEARDAY=60", make(2026, 1, 1), "cannot join BYYEARDAY with BYMONTH"},
        {"FREQ=DAILY;BYMONTHDAY=-1", make(2026, 1, 1), "never matches a negative BYMONTHDAY (-1)"},
        {"FREQ=MONTHLY;BYMONTHDAY=30;RSCALE=HEBREW", make(2026, 1, 1), "another calendar (hebrew)"},
        {"FREQ=MONTHLY;BYMONTHDAY=31;RSCALE=GREGORIAN;SKIP=FORWARD", make(2026, 1, 1),
         "SKIP moves a missing day"},
    };
    ::testing::internal::CaptureStderr();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // The counters run on through the rows, so each row takes a copy first and compares
        // differences. Fixed totals would depend on how many rules were read before.
        const Effort before = effort();
        // The start lies in this range and would count as the first occurrence of a good rule. A
        // refused rule does not return even that day.
        const Expansion expansion = expand(c.rule, c.start, "", c.start, make(2100, 12, 31));
        EXPECT_THAT(expansion.rule_error, HasSubstr(c.why));
        EXPECT_THAT(expansion.dates, IsEmpty());
        // Checked straight after the first question, when no refusal had been kept yet. Equal
        // counters show that the answer came from the parts of the rule and not from a short
        // search.
        EXPECT_EQ(effort().libical_steps, before.libical_steps);
        // Asked again, in a month view or a walk over years: the refusal is kept.
        EXPECT_EQ(expand(c.rule, c.start, "", make(2030, 3, 1), make(2030, 3, 31)).rule_error,
                  expansion.rule_error);
        // The third question about the same rule and start, this time without a range. It has to
        // find the kept refusal as the two calls of expand() do.
        EXPECT_EQ(rule_problem(c.rule, c.start, ""), expansion.rule_error);
        // Three questions, one reading. A count of two or three here would mean that the kept
        // refusal depends on the range or on which function asks.
        EXPECT_EQ(effort().rules_read, before.rules_read + 1);
    }
    // Ends the capture begun before the loop, so this text holds what all the rows wrote to stderr
    // together.
    const std::string logged = ::testing::internal::GetCapturedStderr();
    // Each warning is one line, so line breaks are counted against rows. A warning repeated for
    // the second or third question, or one spread over two lines, makes the count too high.
    EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), std::size(cases))
        << "one warning a rule: " << logged;
}

// Goes both ways: build_rule() makes the text, rule_problem() must accept it, and choice_of() must
// read it back into choices that make the same text again.
TEST(Recurrence, ChoicesBecomeRuleText) {
    struct Case {
        const char* name;
        // The rows name just the fields they set and the others keep their defaults. C++ wants
        // these names in the order the struct declares them, so moving fields in RuleChoice can
        // stop this table from compiling.
        RuleChoice choice;
        Date start;
        // Decides how an end date is written: until 16 December becomes 20261216T235959 for a
        // timed series, so that day's occurrence is kept, while an all-day series gets the bare
        // date, as in 20261231.
        bool timed;
        const char* expected;
    };
    // Weekdays count from 0 for Monday. The list 5,0,1,2,3,4,0 is out of order and names Monday
    // twice, yet it must come out as MO to SA, each once. What a choice leaves open is taken from
    // the start: no weekdays gives WE for 2026-12-02, no week of the month gives day 31 for
    // 2026-01-31. An interval of one is not written.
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
        // The time 10:00 has no meaning of its own; it makes the series timed, so that the start
        // agrees with the form of UNTIL that was just written.
        EXPECT_EQ(rule_problem(rule, c.start, c.timed ? "10:00" : ""), "");
        // A stored rule reads back as the same choices.
        const std::optional<RuleChoice> back = choice_of(rule, c.start, c.timed);
        // An ASSERT and not an EXPECT, because the next check dereferences the optional. If it is
        // empty the test ends here and later rows are not run.
        ASSERT_TRUE(back.has_value());
        // The texts are compared and not the choices, since two choices can say the same thing.
        // Weekdays left empty and a list holding just Wednesday both make BYDAY=WE for a start on
        // a Wednesday.
        EXPECT_EQ(build_rule(*back, c.start, c.timed), rule);
    }
}

// These rules must give an empty optional and not the nearest choice: building a rule from such a
// choice would change the dates of the series.
TEST(Recurrence, RulesTheChoicesCannotSayHaveNoChoices) {
    struct Case {
        const char* rule;
        Date start;
    };
    // Where a weekday is named the start fits it, so the refusal comes from the part the choices
    // have no place for: 2026-01-13 is the second Tuesday, but the fourth cannot be named beside
    // it, and BYHOUR has no field. Text that is no rule, and empty text, give the same empty
    // answer without throwing.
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

// Unlike expand(), which returns its refusals, build_rule() throws std::invalid_argument for a
// choice it cannot write, and the message has to name the field at fault.
TEST(Recurrence, WrongChoicesAreRefused) {
    struct Case {
        const char* name;
        RuleChoice choice;
        const char* why;
    };
    // Each row is checked against 2026-01-01, a Thursday. An until of 2025-12-31 is thus one day
    // too early, and weekday 7 is one past Sunday, which is 6. Week 5 is wrong for this start, the
    // first Thursday of its month, but not in general: ChoicesMustBeTrueOfTheStart takes it for 29
    // September 2027.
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
        // Caught by hand because the message is checked as well as the type. An exception of
        // another type is not caught here and fails the test.
        try {
            build_rule(c.choice, make(2026, 1, 1), false);
            // Reached just when build_rule() returned. It records a failure without ending the
            // test, so the remaining rows still run.
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.why));
        }
    }
}

// A start the rule passes by stays the series' first date, whatever part of
// the series is asked about; a COUNT counts it.
TEST(Recurrence, TheStartIsAlwaysTheFirstOccurrence) {
    // Worked from 2027-09-08, a Wednesday. The last Wednesdays are 29 September, 27 October and 24
    // November, so COUNT=3 spends one on the start and stops on 27 October. With Thursdays and
    // COUNT=2 the dates are the 8th and the 9th, which leaves nothing from the 10th on. Where the
    // rule itself names the start, as BYDAY=2WE does, that day is counted once: COUNT=2 still
    // reaches 13 October.
    const ExpandCase cases[] = {
        {"last Wednesday, started on the second",
         "FREQ=MONTHLY;BYDAY=-1WE",
         make(2027, 9, 8),
         "19:30",
         make(2027, 9, 1),
         make(2027, 10, 31),
         {"2027-09-08", "2027-09-29", "2027-10-27"}},
        {"the same, asked about the start alone",
         "FREQ=MONTHLY;BYDAY=-1WE",
         make(2027, 9, 8),
         "19:30",
         make(2027, 9, 8),
         make(2027, 9, 8),
         {"2027-09-08"}},
        {"the same, asked about the month after",
         "FREQ=MONTHLY;BYDAY=-1WE",
         make(2027, 9, 8),
         "19:30",
         make(2027, 10, 1),
         make(2027, 10, 31),
         {"2027-10-27"}},
        {"the same over years, walked at once",
         "FREQ=MONTHLY;BYDAY=-1WE;UNTIL=20271130",
         make(2027, 9, 8),
         "",
         make(2027, 1, 1),
         make(2031, 12, 31),
         {"2027-09-08", "2027-09-29", "2027-10-27", "2027-11-24"}},
        {"a count counts the start",
         "FREQ=MONTHLY;BYDAY=-1WE;COUNT=3",
         make(2027, 9, 8),
         "",
         make(2027, 1, 1),
         make(2028, 12, 31),
         {"2027-09-08", "2027-09-29", "2027-10-27"}},
        {"a count asked about after the start first",
         "FREQ=WEEKLY;BYDAY=TH;COUNT=2",
         make(2027, 9, 8),
         "",
         make(2027, 9, 10),
         make(2027, 12, 31),
         {}},
        {"a count of one is the start alone",
         "FREQ=WEEKLY;BYDAY=TH;COUNT=1",
         make(2027, 9, 8),
         "",
         make(2027, 9, 1),
         make(2027, 12, 31),
         {"2027-09-08"}},
        {"a rule on its start adds nothing",
         "FREQ=MONTHLY;BYDAY=2WE;COUNT=2",
         make(2027, 9, 8),
         "",
         make(2027, 9, 1),
         make(2027, 12, 31),
         {"2027-09-08", "2027-10-13"}},
    };
    for (const ExpandCase& c : cases) {
        SCOPED_TRACE(c.name);
        clear_cache();  // each case from a fresh walk: the order of asking must not matter
        const Expansion expansion = expand(c.rule, c.start, c.start_time, c.from, c.to);
        EXPECT_EQ(expansion.rule_error, "");
        EXPECT_EQ(keys_of(expansion.dates), c.expected);
    }
    // The Thursday rule that has no dates from the 10th on gives both of them when the range opens
    // on the 1st. The expected list stands in parentheses because the macro would otherwise split
    // it at its comma.
    EXPECT_EQ(keys_of(expand("FREQ=WEEKLY;BYDAY=TH;COUNT=2", make(2027, 9, 8), "", make(2027, 9, 1),
                             make(2027, 12, 31))
                          .dates),
              (std::vector<std::string>{"2027-09-08", "2027-09-09"}))
        << "asked again after a later range";
    // Asks about the rule alone. The dates from expand() cannot answer this, since they hold the
    // start whether or not the rule names it.
    EXPECT_FALSE(rule_falls_on_start("FREQ=MONTHLY;BYDAY=-1WE", make(2027, 9, 8), "19:30"));
    EXPECT_FALSE(rule_falls_on_start("FREQ=MONTHLY;BYDAY=-1WE;COUNT=3", make(2027, 9, 8), ""));
    // The same rule as two checks before, moved to 29 September, the last Wednesday: the answer
    // depends on rule and start together.
    EXPECT_TRUE(rule_falls_on_start("FREQ=MONTHLY;BYDAY=-1WE", make(2027, 9, 29), "19:30"));
    EXPECT_TRUE(rule_falls_on_start("FREQ=MONTHLY;BYDAY=2WE;COUNT=3", make(2027, 9, 8), ""));
}

// The choices take only what is true of the start: 8 September 2027 is the
// second Wednesday and not the last, 29 September the fifth and the last.
TEST(Recurrence, ChoicesMustBeTrueOfTheStart) {
    struct Case {
        RuleChoice choice;
        Date start;
        // Read in two ways: the whole rule text when the choice is taken, a fragment of the
        // exception's message when it is not.
        const char* rule_or_why;
        bool taken;
    };
    // The Wednesdays of September 2027 are the 1st, 8th, 15th, 22nd and 29th. The 22nd is
    // therefore the fourth but not the last, and the 29th may be called 5 or -1 but not 4. A
    // weekly list has to hold the start's own weekday: Monday and Friday are refused for a
    // Wednesday, Monday and Wednesday are taken.
    const Case cases[] = {
        {{.frequency = Frequency::monthly, .week_of_month = 2},
         make(2027, 9, 8),
         "FREQ=MONTHLY;BYDAY=2WE",
         true},
        {{.frequency = Frequency::monthly, .week_of_month = -1}, make(2027, 9, 8), "not the last", false},
        {{.frequency = Frequency::monthly, .week_of_month = 3}, make(2027, 9, 8), "must be 2 for", false},
        {{.frequency = Frequency::monthly, .week_of_month = 5},
         make(2027, 9, 29),
         "FREQ=MONTHLY;BYDAY=5WE",
         true},
        {{.frequency = Frequency::monthly, .week_of_month = -1},
         make(2027, 9, 29),
         "FREQ=MONTHLY;BYDAY=-1WE",
         true},
        {{.frequency = Frequency::monthly, .week_of_month = 4}, make(2027, 9, 29), "must be 5 or -1", false},
        {{.frequency = Frequency::monthly, .week_of_month = 4},
         make(2027, 9, 22),
         "FREQ=MONTHLY;BYDAY=4WE",
         true},
        {{.frequency = Frequency::monthly, .week_of_month = -1}, make(2027, 9, 22), "not the last", false},
        // The fourth Sunday of February 2026 is its last as well.
        {{.frequency = Frequency::monthly, .week_of_month = -1},
         make(2026, 2, 22),
         "FREQ=MONTHLY;BYDAY=-1SU",
         true},
        {{.frequency = Frequency::weekly, .weekdays = {0, 4}}, make(2027, 9, 8), "leave out WE", false},
        {{.frequency = Frequency::weekly, .weekdays = {0, 2}},
         make(2027, 9, 8),
         "FREQ=WEEKLY;BYDAY=MO,WE",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule_or_why);
        if (c.taken) {
            const std::string rule = build_rule(c.choice, c.start, false);
            EXPECT_EQ(rule, c.rule_or_why);
            // This is what the strictness is for: a rule built from choices names its own start,
            // so the start is not an extra date beside those of the rule.
            EXPECT_TRUE(rule_falls_on_start(rule, c.start, ""));
            continue;
        }
        try {
            build_rule(c.choice, c.start, false);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.rule_or_why));
        }
    }
}

TEST(RuleText, EndsAreRewrittenAndTheRestKept) {
    struct Case {
        // Filled by calling rule_until() or rule_with_count() while the table is built, so one
        // loop checks both. It has to own its text, as a plain pointer into the returned string
        // would outlive it.
        std::string made;
        const char* expected;
    };
    // The old end goes, whether COUNT or UNTIL and in either letter case, and the new one is put
    // last. A rule may not hold both ends, so adding without removing would spoil it. In the
    // second row INTERVAL=2 stood after the old end and is kept.
    const Case cases[] = {
        {rule_until("FREQ=WEEKLY;BYDAY=WE;COUNT=10", make(2027, 1, 12), true),
         "FREQ=WEEKLY;BYDAY=WE;UNTIL=20270112T235959"},
        {rule_until("FREQ=DAILY;until=20301231;INTERVAL=2", make(2027, 1, 12), false),
         "FREQ=DAILY;INTERVAL=2;UNTIL=20270112"},
        {rule_with_count("FREQ=MONTHLY;BYDAY=2WE;UNTIL=20301231", 4), "FREQ=MONTHLY;BYDAY=2WE;COUNT=4"},
        {rule_with_count("FREQ=YEARLY;COUNT=10", 3), "FREQ=YEARLY;COUNT=3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.made, c.expected);
    // Part names are matched in either letter case. A COUNT that is no number gives an empty
    // optional, the same as no COUNT, so a caller does not mistake it for a count of zero.
    EXPECT_EQ(rule_count("FREQ=YEARLY;count=12"), 12);
    EXPECT_EQ(rule_count("FREQ=YEARLY;COUNT=x"), std::nullopt);
    EXPECT_EQ(rule_count("FREQ=YEARLY;UNTIL=20301231"), std::nullopt);
}

// Written out, a series whose rule passes its start by carries the start as
// an RDATE and its COUNT as an UNTIL, so a reader that leaves the start out
// and one that counts it see the same dates.
TEST(RuleText, WrittenRulesGiveEveryReaderTheSameDates) {
    struct Case {
        const char* rule;
        Date start;
        const char* time;
        const char* written;
        // True when the start has to be written as a date of its own because the rule passes it
        // by.
        bool start_as_rdate;
    };
    // With COUNT=3 the dates are 8 September, 29 September and 27 October. A reader that does not
    // count the start would go on to 24 November, so the count is replaced by an end on 27
    // October, with T235959 when timed. COUNT=1 leaves the start alone, which needs neither a rule
    // nor an RDATE. Without a COUNT the rule text stays as it was.
    const Case cases[] = {
        {"FREQ=MONTHLY;BYDAY=2WE", make(2027, 9, 8), "19:30", "FREQ=MONTHLY;BYDAY=2WE", false},
        {"FREQ=MONTHLY;BYDAY=-1WE", make(2027, 9, 8), "19:30", "FREQ=MONTHLY;BYDAY=-1WE", true},
        {"FREQ=MONTHLY;BYDAY=-1WE;COUNT=3", make(2027, 9, 8), "19:30",
         "FREQ=MONTHLY;BYDAY=-1WE;UNTIL=20271027T235959", true},
        {"FREQ=MONTHLY;BYDAY=-1WE;COUNT=3", make(2027, 9, 8), "", "FREQ=MONTHLY;BYDAY=-1WE;UNTIL=20271027",
         true},
        {"FREQ=MONTHLY;BYDAY=-1WE;COUNT=1", make(2027, 9, 8), "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        const WrittenRule written = written_rule(c.rule, c.start, c.time);
        EXPECT_EQ(written.rule, c.written);
        EXPECT_EQ(written.start_as_rdate, c.start_as_rdate);
    }
}

}  // namespace
}  // namespace harnoly::recurrence
