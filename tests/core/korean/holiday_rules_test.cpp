// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Substitute holidays worked out from small rule sets.
#include "core/korean/holidays.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace harnoly::holidays {
namespace {

using date::make;

// Puts one key in the first three fields, so expected lines need only the key. The offsets are
// days counted from month and day: {0} is the date itself, and {-1} the day before it. The single
// year range starts at 1, so a test never has to think about when a holiday came into force.
HolidayRule solar(std::string key, int month, int day, std::vector<int> offsets = {0}) {
    return {key, key, key, Calendar::solar, month, day, false, std::move(offsets), {{1, date::kMaxYear}}};
}

// The flags say when a holiday is owed another day: it falls on a Saturday, on a Sunday, or on the
// date of another holiday. The rule is in force from from_year to the last supported year, both
// included.
SubstituteRule substitute(std::vector<std::string> keys, bool saturday, bool sunday, bool other_holiday,
                          int from_year = 1) {
    return {std::move(keys), saturday, sunday, other_holiday, {{from_year, date::kMaxYear}}};
}

// Keeps the order in which compute_year returns the holidays, so a comparison of whole lists
// checks order as well as content. The suffix is what sets a substitute apart, as it carries the
// key of the holiday it stands for.
std::vector<std::string> lines(const HolidayData& data, int year) {
    std::vector<std::string> result;
    for (const Holiday& h : compute_year(data, year)) {
        result.push_back(date::date_key(h.date) + " " + h.key + (h.substitute ? " substitute" : ""));
    }
    return result;
}

TEST(SubstituteRules, SundayAndSaturdayAsEachRuleSays) {
    // 2026-03-01 is a Sunday, 2026-08-15 a Saturday.
    HolidayData data;
    data.rules = {solar("march", 3, 1), solar("august", 8, 15)};
    // With no substitute rules a weekend holiday is simply listed, which gives the base for the
    // cases below.
    EXPECT_EQ(lines(data, 2026), (std::vector<std::string>{"2026-03-01 march", "2026-08-15 august"}));
    data.substitutes = {substitute({"march", "august"}, false, true, false)};
    // Only Sunday counts here, so 1 March moves on to Monday the 2nd and Saturday 15 August is
    // owed nothing.
    EXPECT_EQ(lines(data, 2026), (std::vector<std::string>{"2026-03-01 march", "2026-03-02 march substitute",
                                                           "2026-08-15 august"}));
    // With Saturday switched on, 15 August is owed a day too. Sunday the 16th is passed over, so
    // it lands on Monday the 17th.
    data.substitutes = {substitute({"march", "august"}, true, true, false)};
    EXPECT_EQ(lines(data, 2026),
              (std::vector<std::string>{"2026-03-01 march", "2026-03-02 march substitute",
                                        "2026-08-15 august", "2026-08-17 august substitute"}));
    // The rule now starts in 2027, so 2026 falls back to the two holidays alone.
    data.substitutes = {substitute({"march", "august"}, true, true, false, 2027)};
    EXPECT_EQ(lines(data, 2026).size(), 2u) << "rule not yet in force";
}

// Two holidays on one weekday: one keeps the day, the other is owed one, and
// only when its rule covers sharing a date. On a Sunday both are owed.
TEST(SubstituteRules, HolidaysSharingADate) {
    HolidayData data;
    data.rules = {solar("a", 5, 5), solar("b", 5, 5)};
    // 5 May 2025 is a Monday, so sharing the date is the only ground for a substitute. Only "a"
    // has a rule, and it gets Tuesday the 6th.
    data.substitutes = {substitute({"a"}, true, true, true)};
    EXPECT_EQ(lines(data, 2025),
              (std::vector<std::string>{"2025-05-05 a", "2025-05-05 b", "2025-05-06 a substitute"}));
    // Covering both keys must not produce two substitutes: one of the pair still keeps the Monday,
    // so the result is the same as before.
    data.substitutes = {substitute({"a", "b"}, true, true, true)};
    EXPECT_EQ(lines(data, 2025),
              (std::vector<std::string>{"2025-05-05 a", "2025-05-05 b", "2025-05-06 a substitute"}));
    data.substitutes = {substitute({"a", "b"}, true, true, false)};
    EXPECT_EQ(lines(data, 2025).size(), 2u) << "weekday, rules only for weekends";
    // 2024-05-05 is a Sunday.
    EXPECT_EQ(lines(data, 2024),
              (std::vector<std::string>{"2024-05-05 a", "2024-05-05 b", "2024-05-06 a substitute",
                                        "2024-05-07 b substitute"}));
}

// The substitute goes past further holidays and the weekend, and one-off
// holidays count as holidays.
TEST(SubstituteRules, NextFreeWeekday) {
    HolidayData data;
    // 2026-02-15 is a Sunday; 16 to 19 February are holidays too, 20th a one-off.
    data.rules = {solar("block", 2, 17, {-2, -1, 0, 1, 2})};
    data.substitutes = {substitute({"block"}, false, true, false)};
    data.one_offs = {{make(2026, 2, 20), "vote", "vote", "vote"}};
    // From Sunday the 15th the search passes the rest of the block, Friday the 20th with the vote,
    // and the weekend of the 21st and 22nd, and ends on Monday the 23rd. That makes five block
    // days, one vote and one substitute.
    const std::vector<std::string> got = lines(data, 2026);
    // Must stop the test on a wrong count, because the next lines index up to 6.
    ASSERT_EQ(got.size(), 7u);
    EXPECT_EQ(got[5], "2026-02-20 vote");
    EXPECT_EQ(got[6], "2026-02-23 block substitute");
}

TEST(SubstituteRules, AcrossTheTurnOfTheYear) {
    // 2023-12-31 is a Sunday; 2024-01-01 a Monday.
    HolidayData data;
    // An offset of -1 from 1 January puts the holiday in the year before its base date, so the
    // list for 2023 depends on the base date in 2024.
    data.rules = {solar("eve", 1, 1, {-1})};
    data.substitutes = {substitute({"eve"}, false, true, false)};
    EXPECT_EQ(lines(data, 2023), (std::vector<std::string>{"2023-12-31 eve"}));
    // A substitute is listed under the year it falls in, not the year of its holiday. The eve of
    // 2024 is a Tuesday and is owed nothing.
    EXPECT_EQ(lines(data, 2024), (std::vector<std::string>{"2024-01-01 eve substitute", "2024-12-31 eve"}));
}

TEST(SubstituteRules, YearRangesOfAHoliday) {
    HolidayData data;
    HolidayRule rule = solar("gap", 10, 9);
    // Both ends of a range count, so 1949, 1990 and 2013 have the holiday, while 1991 to 2012 lie
    // in the gap between the ranges.
    rule.years = {{1949, 1990}, {2013, date::kMaxYear}};
    data.rules = {rule};
    for (const auto& [year, count] :
         {std::pair{1948, 0u}, {1949, 1u}, {1990, 1u}, {1991, 0u}, {2012, 0u}, {2013, 1u}}) {
        EXPECT_EQ(compute_year(data, year).size(), count) << year;
    }
}

TEST(SubstituteRules, FebruaryTwentyNinthOnlyInLeapYears) {
    HolidayData data;
    // In a common year the holiday is dropped, not moved to 28 February or 1 March.
    data.rules = {solar("leap_day", 2, 29)};
    EXPECT_EQ(compute_year(data, 2024).size(), 1u);
    EXPECT_TRUE(compute_year(data, 2025).empty());
}

}  // namespace
}  // namespace harnoly::holidays
