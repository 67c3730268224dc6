// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/calendar/date.hpp"

#include <gtest/gtest.h>

namespace harnoly::date {
namespace {

// Checks the date arithmetic that calendar calculations rest on, from floor division up to weekday
// indexes, Sunday searches and text keys. Most tests walk a table of inputs with hand-computed
// results, and many of the messages carry the inputs or the date key so that a failing row can be
// found. Boundary years 1 and 9999 recur because they mark the supported range. The tests share no
// state and can run in any order.
TEST(FloorDivMod, RoundTowardNegativeInfinity) {
    struct Case {
        long long a, b, div, mod;
    };
    // Built-in division truncates, giving -7 / 3 = -2 with remainder -1. The floored pair is -3
    // and 2, since -3 * 3 + 2 = -7. A non-zero remainder takes the sign of the divisor, as in 7 =
    // -3 * -3 - 2.
    for (const Case& c : {Case{7, 3, 2, 1}, Case{-7, 3, -3, 2}, Case{-6, 3, -2, 0}, Case{0, 3, 0, 0},
                          Case{-1, 3, -1, 2}, Case{7, -3, -3, -2}}) {
        EXPECT_EQ(floor_div(c.a, c.b), c.div) << c.a << " div " << c.b;
        EXPECT_EQ(floor_mod(c.a, c.b), c.mod) << c.a << " mod " << c.b;
    }
}

TEST(Weekday, MondayBasedAndSundayFirstIndexes) {
    struct Case {
        Date d;
        int monday_based;
        int sunday_first;
    };
    // The second index is the first moved on by one, modulo 7: Saturday goes from 5 to 6, and
    // Sunday wraps from 6 to 0.
    for (const Case& c :
         {Case{make(2026, 4, 6), 0, 1}, Case{make(2026, 4, 5), 6, 0}, Case{make(2026, 4, 11), 5, 6},
          Case{make(1, 1, 1), 0, 1}, Case{make(9999, 12, 31), 4, 5}}) {
        EXPECT_EQ(weekday_index(c.d), c.monday_based) << date_key(c.d);
        EXPECT_EQ(sunday_first_index(c.d), c.sunday_first) << date_key(c.d);
        EXPECT_EQ(is_sunday(c.d), c.monday_based == 6);
    }
}

TEST(DayArithmetic, CrossesMonthYearAndLeapDay) {
    EXPECT_EQ(add_days(make(2024, 2, 28), 1), make(2024, 2, 29));
    EXPECT_EQ(add_days(make(2023, 12, 31), 1), make(2024, 1, 1));
    // Plain arithmetic may step into year 0; only require_supported_year enforces the lower limit.
    EXPECT_EQ(add_days(make(1, 1, 1), -7), make(0, 12, 25));
    // The count excludes the starting day, so the 365 days of 2026 give 364, negated when the
    // arguments are swapped.
    EXPECT_EQ(days_between(make(2026, 1, 1), make(2026, 12, 31)), 364);
    EXPECT_EQ(days_between(make(2026, 12, 31), make(2026, 1, 1)), -364);
}

TEST(SundayArithmetic, AroundEveryWeekday) {
    // 2026-12-03 is a Thursday; 2023-12-03 a Sunday; 2022-12-03 a Saturday.
    struct Case {
        Date x, on_or_before, strictly_before, strictly_after, on_or_after;
    };
    // Only the Sunday row separates the strict searches from the inclusive ones: strict moves a
    // full 7 days, inclusive stays put.
    for (const Case& c : {
             Case{make(2026, 12, 3), make(2026, 11, 29), make(2026, 11, 29), make(2026, 12, 6),
                  make(2026, 12, 6)},
             Case{make(2023, 12, 3), make(2023, 12, 3), make(2023, 11, 26), make(2023, 12, 10),
                  make(2023, 12, 3)},
             Case{make(2022, 12, 3), make(2022, 11, 27), make(2022, 11, 27), make(2022, 12, 4),
                  make(2022, 12, 4)},
         }) {
        EXPECT_EQ(sunday_on_or_before(c.x), c.on_or_before) << date_key(c.x);
        EXPECT_EQ(sunday_strictly_before(c.x), c.strictly_before) << date_key(c.x);
        EXPECT_EQ(sunday_strictly_after(c.x), c.strictly_after) << date_key(c.x);
        EXPECT_EQ(sunday_on_or_after(c.x), c.on_or_after) << date_key(c.x);
    }
}

TEST(DateKey, ZeroPadsAndRoundTrips) {
    EXPECT_EQ(date_key(make(2026, 4, 5)), "2026-04-05");
    EXPECT_EQ(date_key(make(999, 1, 9)), "0999-01-09");
    EXPECT_EQ(date_key(make(1, 12, 31)), "0001-12-31");
    EXPECT_EQ(date_key(make(9999, 12, 31)), "9999-12-31");
    EXPECT_EQ(date_key(make(10000, 1, 2)), "10000-01-02");  // past four digits: all of them
    // The minus sign counts toward the padded width of four, hence -001.
    EXPECT_EQ(date_key(make(-1, 3, 4)), "-001-03-04");
    for (const Date d : {make(2026, 4, 5), make(999, 1, 9), make(9999, 12, 31), make(2024, 2, 29)}) {
        EXPECT_EQ(parse_date_key(date_key(d)), d);
    }
}

TEST(DateKey, RejectsMalformedText) {
    // Besides wrong shapes, the list holds well-formed text for days that do not exist, such as 29
    // February 2025, and a signed year that a lenient number parser would accept.
    for (const char* bad :
         {"", "2026-4-5", "2026/04/05", "26-04-05", "2026-13-01", "2026-00-10", "2026-02-30", "2025-02-29",
          "2026-04-05 ", "20a6-04-05", "+026-04-05", "2026-04-00"}) {
        EXPECT_FALSE(parse_date_key(bad).has_value()) << bad;
    }
}

TEST(SupportedYears, OneToNineNineNineNine) {
    EXPECT_NO_THROW(require_supported_year(1, "x"));
    EXPECT_NO_THROW(require_supported_year(9999, "x"));
    EXPECT_THROW(require_supported_year(0, "x"), std::out_of_range);
    try {
        require_supported_year(10000, "get_key_dates");
        // Reached only when the call above did not throw.
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "get_key_dates: year 10000 is outside the supported range 1 to 9999");
    }
}

TEST(LastDayOfMonth, HandlesLeapYears) {
    EXPECT_EQ(last_day_of_month(2024, 2), make(2024, 2, 29));
    // 1900 is divisible by 100 but not by 400, so it is a common year, unlike 2000.
    EXPECT_EQ(last_day_of_month(1900, 2), make(1900, 2, 28));
    EXPECT_EQ(last_day_of_month(2000, 2), make(2000, 2, 29));
    EXPECT_EQ(last_day_of_month(2026, 12), make(2026, 12, 31));
}

}  // namespace
}  // namespace harnoly::date
