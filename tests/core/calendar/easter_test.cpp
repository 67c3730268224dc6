// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/calendar/easter.hpp"

#include "core/calendar/denom.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace harnoly::easter {
namespace {

using date::make;
using ::testing::HasSubstr;

// Checks the church-year dates against hand-worked dates for chosen years, against ranges and
// weekdays for every supported year, and against special Sundays read from JSON fixtures.
// denom::load replaces configuration shared by the whole process, and get_year_dates takes the
// special Sundays from it, so a test that looks at the keyed list loads its own fixture first.
// key_date_list then flattens the year's dates into ordered name and date pairs, which the two
// helpers below search and compare. The bare calculations, calculate_easter and advent_1, are also
// called directly and must agree with that table.
const std::filesystem::path kFixtures = std::filesystem::path(HARNOLY_FIXTURES_DIR) / "denom";

// Order and duplicates survive, so comparing the result with an expected vector checks the
// sequence of the keys and not just their presence.
std::vector<std::string> keys_of(const std::vector<std::pair<std::string, Date>>& list) {
    std::vector<std::string> keys;
    for (const auto& [key, when] : list)
        keys.push_back(key);
    return keys;
}

// Searches the flattened list, so built-in and special keys are reached the same way. A key that
// is absent throws, which fails the test with the key's name instead of comparing some default
// date.
Date key_date(const YearDates& dates, std::string_view key) {
    for (const auto& [name, when] : key_date_list(dates)) {
        if (name == key)
            return when;
    }
    throw std::out_of_range("no key " + std::string(key));
}

// The order is that of key_date_list, not of the calendar: the Epiphany dates come last although
// they fall first in the year. Special Sundays are expected after these names.
const std::vector<std::string> kBuiltInKeyNames = {
    "easter",    "ash_wednesday",   "palm_sunday",    "maundy_thursday", "good_friday",     "holy_saturday",
    "ascension", "pentecost",       "trinity_sunday", "advent_1",        "advent_2",        "advent_3",
    "advent_4",  "christ_the_king", "epiphany",       "baptism_of_lord", "transfiguration",
};

class KeyDatesTest : public ::testing::Test {
protected:
    // Runs before each test of the fixture, because another test in the same process may have left
    // a file with special Sundays loaded, and those would add keys or move a built-in date.
    void SetUp() override { denom::load(kFixtures / "minimal.json"); }
};

TEST(CalculateEaster, KnownDates) {
    // The list holds both ends of the possible span: 22 March in 1818 and 2285, 25 April in 1943
    // and 2038. Each date supplies its own year as the input.
    for (const Date known : {make(1583, 4, 10), make(1818, 3, 22), make(1943, 4, 25), make(2000, 4, 23),
                             make(2008, 3, 23), make(2011, 4, 24), make(2019, 4, 21), make(2024, 3, 31),
                             make(2025, 4, 20), make(2026, 4, 5), make(2038, 4, 25), make(2285, 3, 22)}) {
        EXPECT_EQ(calculate_easter(date::year_of(known)), known) << date::date_key(known);
    }
}

TEST(SupportedYears, OutsideOneToNineThousandNineHundredNinetyNineIsAClearError) {
    // 0 and 10000 are the nearest years outside the range on either side.
    for (const int year : {0, -1, 10000}) {
        const std::string fragment =
            "year " + std::to_string(year) + " is outside the supported range 1 to 9999";
        EXPECT_THROW(calculate_easter(year), std::out_of_range);
        EXPECT_THROW(advent_1(year), std::out_of_range);
        // EXPECT_THROW can't look at the message, hence the explicit try. ADD_FAILURE covers the
        // case where nothing is thrown, which would otherwise pass silently.
        try {
            get_key_dates(year);
            ADD_FAILURE() << "get_key_dates accepted year " << year;
        } catch (const std::out_of_range& e) {
            EXPECT_THAT(e.what(), HasSubstr("get_key_dates: " + fragment));
        }
    }
}

TEST_F(KeyDatesTest, TheTableOf2026InOrder) {
    const auto table = key_date_list(get_year_dates(2026));
    EXPECT_EQ(keys_of(table), kBuiltInKeyNames);
    // Most of these follow from Easter on 5 April: 46 days earlier is 18 February, 39 days later
    // 14 May, 49 days later 24 May. Christ the King, 22 November, is a week before the first
    // Advent Sunday on the 29th.
    const std::vector<Date> expected = {
        make(2026, 4, 5),  make(2026, 2, 18),  make(2026, 3, 29),  make(2026, 4, 2),   make(2026, 4, 3),
        make(2026, 4, 4),  make(2026, 5, 14),  make(2026, 5, 24),  make(2026, 5, 31),  make(2026, 11, 29),
        make(2026, 12, 6), make(2026, 12, 13), make(2026, 12, 20), make(2026, 11, 22), make(2026, 1, 6),
        make(2026, 1, 11), make(2026, 2, 15),
    };
    std::size_t i = 0;
    for (const auto& [key, when] : table)
        EXPECT_EQ(when, expected[i++]) << key;
}

TEST_F(KeyDatesTest, AdventAndBaptismAtTheWeekdayEdges) {
    struct Case {
        int year;
        const char* key;
        Date expected;
        const char* why;
    };
    // The first Advent Sunday lies between 27 November and 3 December, so a 3 December that is a
    // Sunday gives the latest date and one that is a Saturday the earliest. The Baptism is the
    // Sunday strictly after 6 January: if the 6th is itself a Sunday it waits until the 13th, if a
    // Saturday it comes on the 7th.
    for (const Case& c : {
             Case{2023, "advent_1", make(2023, 12, 3), "3 December is a Sunday"},
             Case{2023, "advent_4", make(2023, 12, 24), "3 December is a Sunday"},
             Case{2023, "christ_the_king", make(2023, 11, 26), "3 December is a Sunday"},
             Case{2022, "advent_1", make(2022, 11, 27), "3 December is a Saturday"},
             Case{2022, "advent_4", make(2022, 12, 18), "3 December is a Saturday"},
             Case{2022, "christ_the_king", make(2022, 11, 20), "3 December is a Saturday"},
             Case{2019, "baptism_of_lord", make(2019, 1, 13), "6 January is a Sunday"},
             Case{2018, "baptism_of_lord", make(2018, 1, 7), "6 January is a Saturday"},
         }) {
        EXPECT_EQ(key_date(get_year_dates(c.year), c.key), c.expected)
            << c.key << " in " << c.year << ": " << c.why;
    }
    EXPECT_EQ(advent_1(2023), make(2023, 12, 3));
    EXPECT_EQ(advent_1(2022), make(2022, 11, 27));
}

// Every built-in date in its range and on its weekday, for every supported year.
TEST_F(KeyDatesTest, BuiltInDatesStayInTheirRangesInEveryYear) {
    // Both ends are inclusive, and weekday uses the numbering of weekday_index, in which Monday is
    // 0 and Sunday 6.
    struct Range {
        const char* key;
        unsigned from_month, from_day, to_month, to_day;
        int weekday;
    };
    constexpr int kAny = -1, kSunday = 6;
    // The movable ranges are the Easter range shifted by a fixed number of days. Ash Wednesday is
    // 46 days before Easter: 22 March gives 4 February in a common year, 25 April gives 10 March.
    // Epiphany has a fixed date, so its two ends are equal and its weekday is left open.
    const Range ranges[] = {
        {"easter", 3, 22, 4, 25, kSunday},
        {"ash_wednesday", 2, 4, 3, 10, 2},
        {"palm_sunday", 3, 15, 4, 18, kSunday},
        {"maundy_thursday", 3, 19, 4, 22, 3},
        {"good_friday", 3, 20, 4, 23, 4},
        {"holy_saturday", 3, 21, 4, 24, 5},
        {"ascension", 4, 30, 6, 3, 3},
        {"pentecost", 5, 10, 6, 13, kSunday},
        {"trinity_sunday", 5, 17, 6, 20, kSunday},
        {"advent_1", 11, 27, 12, 3, kSunday},
        {"advent_2", 12, 4, 12, 10, kSunday},
        {"advent_3", 12, 11, 12, 17, kSunday},
        {"advent_4", 12, 18, 12, 24, kSunday},
        {"christ_the_king", 11, 20, 11, 26, kSunday},
        {"epiphany", 1, 6, 1, 6, kAny},
        {"baptism_of_lord", 1, 7, 1, 13, kSunday},
        {"transfiguration", 2, 1, 3, 7, kSunday},
    };
    for (int year = date::kMinYear; year <= date::kMaxYear; ++year) {
        const KeyDates table = get_key_dates(year);
        for (const Range& r : ranges) {
            // Going through kBuiltInKeys also tests that each name is paired with the right
            // member. A negative index would become huge in the cast, and at() would throw instead
            // of reading outside the table.
            const Date when = table.*kBuiltInKeys.at(static_cast<std::size_t>(built_in_index(r.key))).field;
            // ASSERT ends the test at the first bad date; a wrong rule would otherwise be reported
            // for thousands of years.
            ASSERT_GE(when, make(year, r.from_month, r.from_day)) << r.key << " in " << year;
            ASSERT_LE(when, make(year, r.to_month, r.to_day)) << r.key << " in " << year;
            if (r.weekday != kAny) {
                ASSERT_EQ(date::weekday_index(when), r.weekday) << r.key << " in " << year;
            }
        }
        // The range alone would accept a neighbouring Sunday, so the distance is checked too: the
        // Transfiguration is the Sunday three days before Ash Wednesday.
        ASSERT_EQ(table.transfiguration, date::add_days(table.ash_wednesday, -3)) << year;
        ASSERT_EQ(advent_1(year), table.advent_1) << year;
        ASSERT_EQ(calculate_easter(year), table.easter) << year;
    }
}

TEST(SpecialSundayDates, LastAndNthRulesIncludingOverflow) {
    denom::load(kFixtures / "special_edges.json");
    const YearDates table = get_year_dates(2026);

    // Special keys follow the built-in ones, and "repeated" is expected once although the
    // configuration gives that key twice.
    std::vector<std::string> expected_keys = kBuiltInKeyNames;
    for (const char* key : {"last_of_may", "first_of_november", "fifth_of_february", "fifth_of_august",
                            "fifth_of_december", "last_of_october", "second_of_july", "repeated"}) {
        expected_keys.push_back(key);
    }
    EXPECT_EQ(keys_of(key_date_list(table)), expected_keys);

    struct Case {
        const char* key;
        Date expected;
        const char* why;
    };
    // A fifth Sunday is the first plus 28 days, even past the month's end. In February 2026 the
    // first Sunday is the 1st, so the fifth would be the 29th and becomes 1 March; in December it
    // is the 6th, so the fifth falls on 3 January 2027.
    for (const Case& c : {
             Case{"last_of_may", make(2026, 5, 31), "the month's last day is a Sunday"},
             Case{"first_of_november", make(2026, 11, 1), "the month's 1st is a Sunday"},
             Case{"fifth_of_february", make(2026, 3, 1), "February 2026 has four Sundays"},
             Case{"fifth_of_august", make(2026, 8, 30), "August 2026 has five Sundays"},
             Case{"fifth_of_december", make(2027, 1, 3), "December 2026 has four Sundays"},
             Case{"last_of_october", make(2026, 10, 25), "nth plays no part for \"last\""},
             Case{"second_of_july", make(2026, 7, 12), "another type means nth"},
             Case{"repeated", make(2026, 9, 13), "the later of two equal keys sets the date"},
         }) {
        EXPECT_EQ(key_date(table, c.key), c.expected) << c.key << ": " << c.why;
    }
    // The result may leave the supported years: only the year asked for is limited, so a rule that
    // overflows December 9999 must still give a date in year 10000.
    EXPECT_EQ(key_date(get_year_dates(9999), "fifth_of_december"), make(10000, 1, 2));
    EXPECT_EQ(key_date(get_year_dates(1), "last_of_may"), make(1, 5, 27));
    // The special Sundays by date, for the classification's look-up.
    const auto on_may_31 = table.specials_on(make(2026, 5, 31));
    // Must be fatal, since the next line reads element 0.
    ASSERT_EQ(on_may_31.size(), 1u);
    // The stored index refers to the special_sundays of the configuration now loaded, so a table
    // is to be read against the same configuration it was built from.
    EXPECT_EQ(denom::current().special_sundays[on_may_31[0].index].key, "last_of_may");
    // 24 May 2026 is Pentecost, a built-in date, and those are not reported as specials.
    EXPECT_TRUE(table.specials_on(make(2026, 5, 24)).empty());
}

// A special Sunday that uses a built-in key overrides that date in place: the key list keeps its
// length and order, nothing is added to specials, and Advent, from which Christ the King is
// normally counted, stays where it was.
TEST(SpecialSundayDates, ABuiltInKeyMovesThatEntry) {
    denom::load(kFixtures / "christ_the_king_moved.json");
    const YearDates table = get_year_dates(2026);
    EXPECT_EQ(keys_of(key_date_list(table)), kBuiltInKeyNames);
    EXPECT_EQ(table.key.christ_the_king, make(2026, 11, 8));
    EXPECT_EQ(table.key.advent_1, make(2026, 11, 29));
    EXPECT_TRUE(table.specials.empty());
}

}  // namespace
}  // namespace harnoly::easter
