// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/korean/lunar.hpp"

#include "core/korean/lunar_corrections.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <utility>

namespace harnoly::lunar {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LunarDate and outside the unnamed one below. Failures then read "2020/4/1 leap" instead of raw
// bytes.
void PrintTo(const LunarDate& d, std::ostream* out) {
    *out << d.year << '/' << d.month << '/' << d.day << (d.leap ? " leap" : "");
}

namespace {

using date::make;

// Figures from the KASI tables.
TEST(LunarDate, KnownDates) {
    struct Case {
        Date solar;
        LunarDate lunar;
    };
    // Many cases come in pairs on either side of a month's end. In 2020 the ordinary 4th month
    // ends with day 30 on 22 May, and the leap 4th month runs from 23 May to 20 June, so only the
    // leap flag tells 4/1 from 4/1. The first case shows that a covered solar date can belong to
    // lunar year 1899.
    for (const Case& c : {
             Case{make(1900, 1, 1), {1899, 12, 1, false}},
             Case{make(2017, 2, 25), {2017, 1, 29, false}},
             Case{make(2017, 2, 26), {2017, 2, 1, false}},
             Case{make(2017, 3, 27), {2017, 2, 30, false}},
             Case{make(2017, 3, 28), {2017, 3, 1, false}},
             Case{make(2020, 5, 22), {2020, 4, 30, false}},
             Case{make(2020, 5, 23), {2020, 4, 1, true}},
             Case{make(2020, 6, 20), {2020, 4, 29, true}},
             Case{make(2020, 6, 21), {2020, 5, 1, false}},
             Case{make(2023, 3, 21), {2023, 2, 30, false}},
             Case{make(2023, 3, 22), {2023, 2, 1, true}},
             Case{make(2023, 4, 20), {2023, 3, 1, false}},
             Case{make(2024, 2, 10), {2024, 1, 1, false}},
             Case{make(2025, 1, 29), {2025, 1, 1, false}},
             Case{make(2026, 2, 17), {2026, 1, 1, false}},
             Case{make(2026, 9, 25), {2026, 8, 15, false}},
             Case{make(2050, 12, 31), {2050, 11, 18, false}},
         }) {
        // The result is optional and is compared directly with a plain value, so an empty result
        // fails here without being dereferenced.
        EXPECT_EQ(from_solar(c.solar), c.lunar) << date::date_key(c.solar);
        EXPECT_EQ(to_solar(c.lunar), c.solar) << date::date_key(c.solar);
    }
}

// Each correction holds both ways, and the month before it ends the day before.
TEST(LunarDate, KasiCorrectionsHold) {
    for (const MonthStartCorrection& c : kMonthStartCorrections) {
        const std::string where = date::date_key(c.first_day);
        // The corrected date has to be day 1 of the named month, leap flag included, and the next
        // check takes the same month start back to the solar date.
        EXPECT_EQ(from_solar(c.first_day), (LunarDate{c.year, c.month, 1, c.leap})) << where;
        EXPECT_EQ(to_solar({c.year, c.month, 1, c.leap}), c.first_day) << where;
        const auto before = from_solar(date::add_days(c.first_day, -1));
        // Asserted because the checks below read the value. It also means that a correction cannot
        // sit on the very first covered day, which has no lunar date before it.
        ASSERT_TRUE(before) << where;
        // If a correction moved a month start too far, the month before it would end on some day
        // other than 29 or 30.
        EXPECT_TRUE(before->day == 29 || before->day == 30) << where;
        // Month number and leap flag are compared together. A leap month 4 following an ordinary
        // month 4 passes, since the flags differ, but the same month running on past the corrected
        // start fails.
        EXPECT_FALSE(before->month == c.month && before->leap == c.leap) << where;
    }
}

TEST(LunarDate, NoValueOutsideTheCoveredYears) {
    // 31 December 1899 and 1 January 2101 lie one day outside the range on either side, and the
    // other two are far away from it.
    for (const Date d : {make(1, 1, 1), make(1899, 12, 31), make(2101, 1, 1), make(9999, 12, 31)}) {
        EXPECT_FALSE(from_solar(d)) << date::date_key(d);
    }
    EXPECT_FALSE(to_solar({1850, 1, 1, false}));
    EXPECT_FALSE(to_solar({2101, 1, 1, false}));
    // The limit applies to the solar date and not to the lunar year. Lunar 2100 begins inside the
    // range, but its last days fall after 31 December 2100.
    EXPECT_FALSE(to_solar({2100, 12, 29, false})) << "falls in 2101";
}

TEST(LunarDate, NoValueForDaysAndMonthsThatDoNotExist) {
    // Day 30 is valid in some months only, so the length of the month itself decides. KnownDates
    // has day 29 of this month on 25 February 2017 and the next month starting on the 26th.
    EXPECT_FALSE(to_solar({2017, 1, 30, false})) << "a 29-day month";
    // The 2nd month of 2017 does have a day 30, so 31 and 0 are the first values outside it on
    // either side.
    EXPECT_FALSE(to_solar({2017, 2, 31, false}));
    EXPECT_FALSE(to_solar({2017, 2, 0, false}));
    // Asking for a leap month that the year lacks gives nothing. It does not fall back to the
    // ordinary month of the same number.
    EXPECT_FALSE(to_solar({2024, 4, 1, true})) << "2024 has no leap month";
    EXPECT_FALSE(to_solar({2024, 13, 1, false}));
}

// Every covered day has a lunar date that reads back, the days of a month run
// 1 to 29 or 30, months follow in order with a leap month after its own month,
// and the leap months of 1900-2050 are those of the KASI tables.
TEST(LunarDate, SweepOfTheCoveredYears) {
    struct Leap {
        int year;
        int month;
        Date first_day;
    };
    // The table is used twice: each first day is checked against from_solar, and the year and
    // month pairs are returned for comparison after the sweep. The checks use EXPECT because a
    // fatal ASSERT needs a function returning void, and this lambda returns a set.
    const std::set<std::pair<int, int>> kasi_leap_months = [] {
        const Leap table[] = {
            {1900, 8, make(1900, 9, 24)},  {1903, 5, make(1903, 6, 25)},   {1906, 4, make(1906, 5, 23)},
            {1909, 2, make(1909, 3, 22)},  {1911, 6, make(1911, 7, 26)},   {1914, 5, make(1914, 6, 24)},
            {1917, 2, make(1917, 3, 23)},  {1919, 7, make(1919, 8, 26)},   {1922, 5, make(1922, 6, 25)},
            {1925, 4, make(1925, 5, 23)},  {1928, 2, make(1928, 3, 22)},   {1930, 6, make(1930, 7, 26)},
            {1933, 5, make(1933, 6, 23)},  {1936, 3, make(1936, 4, 21)},   {1938, 7, make(1938, 8, 25)},
            {1941, 6, make(1941, 7, 24)},  {1944, 4, make(1944, 5, 22)},   {1947, 2, make(1947, 3, 23)},
            {1949, 7, make(1949, 8, 24)},  {1952, 5, make(1952, 6, 22)},   {1955, 3, make(1955, 4, 22)},
            {1957, 8, make(1957, 9, 24)},  {1960, 6, make(1960, 7, 24)},   {1963, 4, make(1963, 5, 23)},
            {1966, 3, make(1966, 4, 21)},  {1968, 7, make(1968, 8, 24)},   {1971, 5, make(1971, 6, 23)},
            {1974, 4, make(1974, 5, 22)},  {1976, 8, make(1976, 9, 24)},   {1979, 6, make(1979, 7, 24)},
            {1982, 4, make(1982, 5, 23)},  {1984, 10, make(1984, 11, 23)}, {1987, 6, make(1987, 7, 26)},
            {1990, 5, make(1990, 6, 23)},  {1993, 3, make(1993, 4, 22)},   {1995, 8, make(1995, 9, 25)},
            {1998, 5, make(1998, 6, 24)},  {2001, 4, make(2001, 5, 23)},   {2004, 2, make(2004, 3, 21)},
            {2006, 7, make(2006, 8, 24)},  {2009, 5, make(2009, 6, 23)},   {2012, 3, make(2012, 4, 21)},
            {2014, 9, make(2014, 10, 24)}, {2017, 5, make(2017, 6, 24)},   {2020, 4, make(2020, 5, 23)},
            {2023, 2, make(2023, 3, 22)},  {2025, 6, make(2025, 7, 25)},   {2028, 5, make(2028, 6, 23)},
            {2031, 3, make(2031, 4, 22)},  {2033, 11, make(2033, 12, 22)}, {2036, 6, make(2036, 7, 23)},
            {2039, 5, make(2039, 6, 22)},  {2042, 2, make(2042, 3, 22)},   {2044, 7, make(2044, 8, 23)},
            {2047, 5, make(2047, 6, 23)},  {2050, 3, make(2050, 4, 21)},
        };
        std::set<std::pair<int, int>> months;
        for (const Leap& leap : table) {
            months.emplace(leap.year, leap.month);
            EXPECT_EQ(from_solar(leap.first_day), (LunarDate{leap.year, leap.month, 1, true}))
                << date::date_key(leap.first_day);
        }
        return months;
    }();

    std::set<std::pair<int, int>> leap_months_seen;
    // The first day only serves as the predecessor, which is why the loop starts on 2 January.
    auto previous = from_solar(make(kFirstYear, 1, 1));
    ASSERT_TRUE(previous);
    for (Date d = make(kFirstYear, 1, 2); d <= make(kLastYear, 12, 31); d = date::add_days(d, 1)) {
        const std::string where = date::date_key(d);
        const auto lunar = from_solar(d);
        ASSERT_TRUE(lunar) << where;
        // Converting back must give the same day, so no two solar dates can share a lunar date.
        ASSERT_EQ(to_solar(*lunar), d) << where;
        // Inside a month only the day may change, and by exactly one. A month that is too long
        // passes here but is caught at the next month start, where the day before must be 29 or
        // 30.
        if (lunar->day != 1) {
            ASSERT_EQ(*lunar, (LunarDate{previous->year, previous->month, previous->day + 1, previous->leap}))
                << where;
        } else {
            ASSERT_TRUE(previous->day == 29 || previous->day == 30) << where;
            // A leap month repeats the number and year of the ordinary month just before it, as
            // 2020/4/30 is followed by leap 2020/4/1. Two leap months in a row are ruled out.
            if (lunar->leap) {
                ASSERT_FALSE(previous->leap) << where;
                ASSERT_EQ(lunar->month, previous->month) << where;
                ASSERT_EQ(lunar->year, previous->year) << where;
                // The table ends in 2050, so later leap months are left out of the set, or the
                // final comparison would fail. Their order and length are still checked.
                if (lunar->year <= 2050)
                    leap_months_seen.emplace(lunar->year, lunar->month);
            } else if (previous->month == 12) {
                // The lunar year turns only here: after month 12 the number goes back to 1 and the
                // year goes up by one, some weeks after the solar new year.
                ASSERT_EQ(lunar->month, 1) << where;
                ASSERT_EQ(lunar->year, previous->year + 1) << where;
            } else {
                // The previous month may itself be leap. Leap month 4 of 2020 is followed by month
                // 5, just as an ordinary month 4 would be in a year without a leap month.
                ASSERT_EQ(lunar->month, previous->month + 1) << where;
                ASSERT_EQ(lunar->year, previous->year) << where;
            }
        }
        previous = lunar;
    }
    // Comparing whole sets catches a leap month that was missed as well as one that should not be
    // there.
    EXPECT_EQ(leap_months_seen, kasi_leap_months);
}

}  // namespace
}  // namespace harnoly::lunar
