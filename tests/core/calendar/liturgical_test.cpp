// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/calendar/liturgical.hpp"

#include "core/calendar/day_names.hpp"
#include "core/calendar/denom.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace harnoly::liturgical {
namespace {

using date::make;
using names::Lang;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// Checks how a date becomes a church day with a season, week, colour, name, readings key and year
// letter. A test writes one Expected row per date and hands the rows to expect_days, which asks
// for each day in two ways and passes both results to expect_day. Special Sundays and a moved
// feast come from a denomination file that denom::load puts into state shared by the calendar
// code, so a test that classifies days must load its file first. The fixture does this for the
// general tests, while the special Sunday tests each load their own file.
const std::filesystem::path kFixtures = std::filesystem::path(HARNOLY_FIXTURES_DIR) / "denom";

// A day as harnoly-cli days prints it (Korean names), plus its observances.
struct Expected {
    Date date;
    const char* season;
    const char* season_kr;
    // Zero is a real expected value here, not a blank. Transfiguration Sunday, 15 February 2026,
    // has 0 although the Saturday before it has 5 and the Monday after it has 6, so the count goes
    // on around such a feast.
    int week;
    const char* color_key;
    const char* special_name;  // "" when none
    // A day without readings of its own carries the key of the latest day that had them, and that
    // need not be a Sunday: Friday 15 May 2026 has "ascension" from the Thursday before.
    const char* lectionary_key;
    // The letter follows the church year and not the civil one, so the rows of 2026 change from
    // "A" to "B" at 29 November.
    const char* lectionary_year;
    // Rows may leave this out. The empty default still checks something, because the day must then
    // have no observances at all.
    std::vector<std::string> observances = {};
};

// The checks are non-fatal, so a wrong season does not hide a wrong colour or key of the same day.
void expect_day(const LiturgicalDay& day, const Expected& want) {
    // Rows from different tests fail at the same lines below, and the date in the trace tells them
    // apart.
    SCOPED_TRACE(date::date_key(want.date));
    EXPECT_EQ(day.date, want.date);
    EXPECT_EQ(season_key(day.season), want.season);
    // The text is made from the whole day, because the season alone does not settle it: 5 and 6
    // April 2026 are both "easter" in week 1, yet the Sunday reads "부활절" and the Monday "부활절 후
    // 1주".
    EXPECT_EQ(names::season_text(day, Lang::ko), want.season_kr);
    EXPECT_EQ(day.week, want.week);
    EXPECT_EQ(day.liturgical_color().key, want.color_key);
    EXPECT_EQ(names::name_text(day.special, Lang::ko), want.special_name);
    EXPECT_EQ(day.lectionary_key(), want.lectionary_key);
    EXPECT_EQ(day.lectionary_year(), want.lectionary_year);
    // Worked out from the date instead of being a column, so a row cannot contradict its own
    // weekday.
    EXPECT_EQ(day.is_sunday, date::is_sunday(want.date));
    // The match is ordered, so observances must come in the order the row lists them.
    EXPECT_THAT(names::observance_texts(day, Lang::ko), ElementsAreArray(want.observances));
}

// Runs each row through both overloads of get_liturgical_day, so the two must agree with the row
// and thereby with each other.
void expect_days(const std::vector<Expected>& cases) {
    for (const Expected& want : cases) {
        // The year dates handed in are those of the civil year of the date, also for days in
        // January and December, whose Christmas season crosses the turn of the year.
        expect_day(get_liturgical_day(want.date, easter::get_year_dates(date::year_of(want.date))), want);
        expect_day(get_liturgical_day(want.date), want);
    }
}

class LiturgicalDayTest : public ::testing::Test {
protected:
    // Loading before each test keeps these tests independent of the order in which the suites run,
    // since the SpecialSundayMatch tests put other files into the same shared state.
    void SetUp() override { denom::load(kFixtures / "minimal.json"); }
};

TEST(FindColor, KnowsTheSevenKeysOnly) {
    // The loop variable has to be a reference. The check compares addresses, so find_color must
    // return the entry of COLORS itself, and a copied loop variable would have another address.
    for (const LiturgicalColor& color : COLORS)
        EXPECT_EQ(find_color(color.key), &color);
    // An unknown key gives a null pointer and no exception. The lookup is case-sensitive, so
    // "Green" fails where "green" is found, and an empty key is just another unknown one.
    EXPECT_EQ(find_color("blue"), nullptr);
    EXPECT_EQ(find_color("Green"), nullptr);
    EXPECT_EQ(find_color(""), nullptr);
}

// Follows one year with Easter on 5 April and puts rows on both sides of the places where a rule
// takes over from another. Ash Wednesday, 18 February, is 46 days before Easter, Ascension 39 days
// after it and Pentecost 49 days after it, so an error in one of these offsets shows at a
// neighbouring row.
TEST_F(LiturgicalDayTest, TheYear2026) {
    // Two numberings run side by side and must not be merged. After Epiphany the key is one ahead
    // of the week, so week 2 on 18 January reads "epiphany_3". After Pentecost the distance
    // between week and proper depends on the date of Easter; in 2026 it is 3, so week 2 reads
    // "proper_5" and week 25 "proper_28". A feast lends its key to the weekdays after it but not
    // its colour: Trinity Sunday is white, and the Monday after it is green with the key
    // "trinity".
    expect_days({
        {make(2026, 1, 1), "christmas", "성탄절기", 2, "gold", "", "christmas_1", "A"},
        {make(2026, 1, 4), "christmas", "성탄절기", 2, "gold", "성탄절 후 2주일", "christmas_2", "A"},
        {make(2026, 1, 5), "christmas", "성탄절기", 2, "gold", "", "christmas_2", "A"},
        {make(2026, 1, 6), "epiphany", "주현절", 0, "white", "주현절", "epiphany", "A"},
        {make(2026, 1, 7), "epiphany", "주현절", 0, "white", "", "epiphany", "A"},
        {make(2026, 1, 10), "epiphany", "주현절", 0, "white", "", "epiphany", "A"},
        {make(2026, 1, 11), "epiphany", "주현절 후", 1, "white", "주님의 세례 주일", "baptism_of_lord", "A"},
        {make(2026, 1, 12), "epiphany_ot", "주현절 후 1주", 1, "green", "", "baptism_of_lord", "A"},
        {make(2026, 1, 17), "epiphany_ot", "주현절 후 1주", 1, "green", "", "baptism_of_lord", "A"},
        {make(2026, 1, 18), "epiphany_ot", "주현절 후 2주", 2, "green", "", "epiphany_3", "A"},
        {make(2026, 2, 14), "epiphany_ot", "주현절 후 5주", 5, "green", "", "epiphany_6", "A"},
        {make(2026, 2, 15), "epiphany", "주현절 후", 0, "white", "주님의 산상 변모 주일", "transfiguration",
         "A"},
        {make(2026, 2, 16), "epiphany_ot", "주현절 후 6주", 6, "green", "", "transfiguration", "A"},
        {make(2026, 2, 17), "epiphany_ot", "주현절 후 6주", 6, "green", "", "transfiguration", "A"},
        {make(2026, 2, 18), "lent", "사순절", 0, "dark_purple", "재의 수요일", "ash_wednesday", "A"},
        {make(2026, 2, 19), "lent", "사순절", 0, "dark_purple", "", "ash_wednesday", "A"},
        {make(2026, 2, 21), "lent", "사순절", 0, "dark_purple", "", "ash_wednesday", "A"},
        {make(2026, 2, 22), "lent", "사순절 1주", 1, "dark_purple", "사순절 1주일", "lent_1", "A"},
        {make(2026, 2, 25), "lent", "사순절 1주", 1, "dark_purple", "", "lent_1", "A"},
        {make(2026, 3, 22), "lent", "사순절 5주", 5, "dark_purple", "사순절 5주일", "lent_5", "A"},
        {make(2026, 3, 28), "lent", "사순절 5주", 5, "dark_purple", "", "lent_5", "A"},
        {make(2026, 3, 29), "holy_week", "고난주간", 0, "dark_purple", "종려주일 (고난주일)", "palm_sunday",
         "A"},
        {make(2026, 3, 30), "holy_week", "고난주간", 0, "dark_purple", "고난주간 월요일", "holy_monday", "A"},
        {make(2026, 3, 31), "holy_week", "고난주간", 0, "dark_purple", "고난주간 화요일", "holy_tuesday",
         "A"},
        {make(2026, 4, 1), "holy_week", "고난주간", 0, "dark_purple", "고난주간 수요일", "holy_wednesday",
         "A"},
        {make(2026, 4, 2), "holy_week", "고난주간", 0, "dark_purple", "세족 목요일", "maundy_thursday", "A"},
        {make(2026, 4, 3), "holy_week", "고난주간", 0, "dark_red", "성 금요일", "good_friday", "A"},
        {make(2026, 4, 4), "holy_week", "고난주간", 0, "dark_purple", "성 토요일", "holy_saturday", "A"},
        {make(2026, 4, 5), "easter", "부활절", 1, "gold", "부활주일", "easter", "A"},
        {make(2026, 4, 6), "easter", "부활절 후 1주", 1, "gold", "", "easter", "A"},
        {make(2026, 4, 11), "easter", "부활절 후 1주", 1, "gold", "", "easter", "A"},
        {make(2026, 4, 12), "easter", "부활절 후 2주", 2, "gold", "부활절 2주일", "easter_2", "A"},
        {make(2026, 5, 14), "easter", "부활절기", 6, "white", "주님의 승천일", "ascension", "A"},
        {make(2026, 5, 15), "easter", "부활절 후 6주", 6, "gold", "", "ascension", "A"},
        {make(2026, 5, 16), "easter", "부활절 후 6주", 6, "gold", "", "ascension", "A"},
        {make(2026, 5, 17), "easter", "부활절 후 7주", 7, "gold", "부활절 7주일", "easter_7", "A"},
        {make(2026, 5, 23), "easter", "부활절 후 7주", 7, "gold", "", "easter_7", "A"},
        {make(2026, 5, 24), "pentecost", "성령강림절", 0, "red", "성령강림주일", "pentecost", "A"},
        {make(2026, 5, 25), "ot", "성령강림절", 0, "green", "", "pentecost", "A"},
        {make(2026, 5, 30), "ot", "성령강림절", 0, "green", "", "pentecost", "A"},
        {make(2026, 5, 31), "ot", "성령강림절 후", 1, "white", "삼위일체 주일", "trinity", "A"},
        {make(2026, 6, 1), "ot", "성령강림절 후 1주", 1, "green", "", "trinity", "A"},
        {make(2026, 6, 7), "ot", "성령강림절 후 2주", 2, "green", "", "proper_5", "A"},
        {make(2026, 6, 11), "ot", "성령강림절 후 2주", 2, "green", "", "proper_5", "A"},
        {make(2026, 6, 13), "ot", "성령강림절 후 2주", 2, "green", "", "proper_5", "A"},
        {make(2026, 11, 15), "ot", "성령강림절 후 25주", 25, "green", "", "proper_28", "A"},
        {make(2026, 11, 21), "ot", "성령강림절 후 25주", 25, "green", "", "proper_28", "A"},
        {make(2026, 11, 22), "ot", "성령강림절 후", 0, "white", "왕이신 그리스도 주일", "christ_the_king",
         "A"},
        {make(2026, 11, 23), "ot", "성령강림절 후 26주", 26, "green", "", "christ_the_king", "A"},
        {make(2026, 11, 28), "ot", "성령강림절 후 26주", 26, "green", "", "christ_the_king", "A"},
        {make(2026, 11, 29), "advent", "대림절 1주", 1, "purple", "대림절 첫째 주일", "advent_1", "B"},
        {make(2026, 12, 1), "advent", "대림절 1주", 1, "purple", "", "advent_1", "B"},
        {make(2026, 12, 6), "advent", "대림절 2주", 2, "purple", "대림절 둘째 주일", "advent_2", "B"},
        {make(2026, 12, 13), "advent", "대림절 3주", 3, "purple", "대림절 셋째 주일", "advent_3", "B"},
        {make(2026, 12, 20), "advent", "대림절 4주", 4, "purple", "대림절 넷째 주일", "advent_4", "B"},
        {make(2026, 12, 24), "advent", "대림절 4주", 4, "purple", "", "advent_4", "B"},
        {make(2026, 12, 25), "christmas", "성탄절기", 1, "gold", "성탄절", "christmas", "B"},
        {make(2026, 12, 26), "christmas", "성탄절기", 1, "gold", "", "christmas", "B"},
        {make(2026, 12, 27), "christmas", "성탄절기", 1, "gold", "성탄절 후 1주일", "christmas_1", "B"},
        {make(2026, 12, 31), "christmas", "성탄절기", 1, "gold", "", "christmas_1", "B"},
    });
}

// Easter at its earliest (22 March 2285: two Sundays after the Baptism) and
// latest (25 April 2038: seven), 6 January on a Saturday (2018) and a Sunday
// (2019), Christmas on a Sunday (2022).
TEST_F(LiturgicalDayTest, TheMendedDaysAcrossYears) {
    // The extremes show what moves with Easter. Week 2 after Pentecost reads "proper_3" on 24 May
    // 2285 but "proper_8" on 27 June 2038. With 6 January on a Saturday the Baptism follows the
    // next day, and with it on a Sunday the Baptism waits until the 13th. When Christmas is a
    // Sunday, the first Sunday after it is 1 January, so 31 December 2022 still reads "christmas"
    // and "christmas_1" begins in 2023.
    expect_days({
        {make(2285, 1, 7), "epiphany", "주현절", 0, "white", "", "epiphany", "B"},
        {make(2285, 1, 10), "epiphany", "주현절", 0, "white", "", "epiphany", "B"},
        {make(2285, 1, 12), "epiphany_ot", "주현절 후 1주", 1, "green", "", "baptism_of_lord", "B"},
        {make(2285, 1, 25), "epiphany_ot", "주현절 후 3주", 3, "green", "", "epiphany_4", "B"},
        {make(2285, 2, 1), "epiphany", "주현절 후", 0, "white", "주님의 산상 변모 주일", "transfiguration",
         "B"},
        {make(2285, 2, 2), "epiphany_ot", "주현절 후 4주", 4, "green", "", "transfiguration", "B"},
        {make(2285, 2, 3), "epiphany_ot", "주현절 후 4주", 4, "green", "", "transfiguration", "B"},
        {make(2285, 2, 5), "lent", "사순절", 0, "dark_purple", "", "ash_wednesday", "B"},
        {make(2285, 2, 8), "lent", "사순절 1주", 1, "dark_purple", "사순절 1주일", "lent_1", "B"},
        {make(2285, 3, 14), "lent", "사순절 5주", 5, "dark_purple", "", "lent_5", "B"},
        {make(2285, 3, 16), "holy_week", "고난주간", 0, "dark_purple", "고난주간 월요일", "holy_monday", "B"},
        {make(2285, 3, 18), "holy_week", "고난주간", 0, "dark_purple", "고난주간 수요일", "holy_wednesday",
         "B"},
        {make(2285, 3, 23), "easter", "부활절 후 1주", 1, "gold", "", "easter", "B"},
        {make(2285, 5, 1), "easter", "부활절 후 6주", 6, "gold", "", "ascension", "B"},
        {make(2285, 5, 11), "ot", "성령강림절", 0, "green", "", "pentecost", "B"},
        {make(2285, 5, 18), "ot", "성령강림절 후 1주", 1, "green", "", "trinity", "B"},
        {make(2285, 5, 24), "ot", "성령강림절 후 2주", 2, "green", "", "proper_3", "B"},
        {make(2285, 5, 30), "ot", "성령강림절 후 2주", 2, "green", "", "proper_3", "B"},

        {make(2038, 1, 7), "epiphany", "주현절", 0, "white", "", "epiphany", "A"},
        {make(2038, 1, 9), "epiphany", "주현절", 0, "white", "", "epiphany", "A"},
        {make(2038, 1, 10), "epiphany", "주현절 후", 1, "white", "주님의 세례 주일", "baptism_of_lord", "A"},
        {make(2038, 2, 28), "epiphany_ot", "주현절 후 8주", 8, "green", "", "epiphany_9", "A"},
        {make(2038, 3, 6), "epiphany_ot", "주현절 후 8주", 8, "green", "", "epiphany_9", "A"},
        {make(2038, 3, 8), "epiphany_ot", "주현절 후 9주", 9, "green", "", "transfiguration", "A"},
        {make(2038, 3, 9), "epiphany_ot", "주현절 후 9주", 9, "green", "", "transfiguration", "A"},
        {make(2038, 3, 13), "lent", "사순절", 0, "dark_purple", "", "ash_wednesday", "A"},
        {make(2038, 4, 17), "lent", "사순절 5주", 5, "dark_purple", "", "lent_5", "A"},
        {make(2038, 4, 20), "holy_week", "고난주간", 0, "dark_purple", "고난주간 화요일", "holy_tuesday",
         "A"},
        {make(2038, 6, 4), "easter", "부활절 후 6주", 6, "gold", "", "ascension", "A"},
        {make(2038, 6, 6), "easter", "부활절 후 7주", 7, "gold", "부활절 7주일", "easter_7", "A"},
        {make(2038, 6, 7), "easter", "부활절 후 7주", 7, "gold", "", "easter_7", "A"},
        {make(2038, 6, 14), "ot", "성령강림절", 0, "green", "", "pentecost", "A"},
        {make(2038, 6, 27), "ot", "성령강림절 후 2주", 2, "green", "", "proper_8", "A"},

        {make(2018, 1, 6), "epiphany", "주현절", 0, "white", "주현절", "epiphany", "B"},
        {make(2018, 1, 7), "epiphany", "주현절 후", 1, "white", "주님의 세례 주일", "baptism_of_lord", "B"},
        {make(2018, 1, 8), "epiphany_ot", "주현절 후 1주", 1, "green", "", "baptism_of_lord", "B"},
        {make(2019, 1, 6), "epiphany", "주현절", 0, "white", "주현절", "epiphany", "C"},
        {make(2019, 1, 7), "epiphany", "주현절", 0, "white", "", "epiphany", "C"},
        {make(2019, 1, 12), "epiphany", "주현절", 0, "white", "", "epiphany", "C"},
        {make(2019, 1, 13), "epiphany", "주현절 후", 1, "white", "주님의 세례 주일", "baptism_of_lord", "C"},

        {make(2022, 12, 25), "christmas", "성탄절기", 1, "gold", "성탄절", "christmas", "A"},
        {make(2022, 12, 26), "christmas", "성탄절기", 1, "gold", "", "christmas", "A"},
        {make(2022, 12, 31), "christmas", "성탄절기", 1, "gold", "", "christmas", "A"},
        {make(2023, 1, 1), "christmas", "성탄절기", 2, "gold", "성탄절 후 1주일", "christmas_1", "A"},
        {make(2023, 1, 5), "christmas", "성탄절기", 2, "gold", "", "christmas_1", "A"},
    });
}

// Tests the letter on the last day before Advent 1 and on the day itself. The expected letters
// agree with the church year, numbered by its January, modulo 3, where 1 is A, 2 is B and 0 is C:
// 29 November 2026 belongs to 2027, which leaves 2, so B.
TEST_F(LiturgicalDayTest, YearLettersTurnAtAdvent1) {
    struct Case {
        Date date;
        const char* letter;
    };
    // Case is spelled out in each element because the loop deduces the type of the list from its
    // elements, and plain braces would give it nothing to deduce from.
    for (const Case& c : {
             Case{make(2026, 11, 28), "A"},
             Case{make(2026, 11, 29), "B"},
             Case{make(2027, 11, 27), "B"},
             Case{make(2027, 11, 28), "C"},
             Case{make(2028, 12, 3), "A"},
             // Advent 1 of 2025 is 30 November, of 2024 1 December.
             Case{make(2025, 11, 29), "C"},
             Case{make(2025, 11, 30), "A"},
             Case{make(2024, 11, 30), "B"},
             Case{make(2024, 12, 1), "C"},
             Case{make(2023, 12, 2), "A"},
             Case{make(2023, 12, 3), "B"},
             Case{make(1, 1, 1), "A"},
             Case{make(9999, 12, 31), "A"},
         }) {
        // The letter can be had directly or from a classified day, and the two paths must not
        // drift apart. The date is added to the message because the loop has no trace of its own.
        EXPECT_EQ(get_lectionary_year(c.date), c.letter) << date::date_key(c.date);
        EXPECT_EQ(get_liturgical_day(c.date).lectionary_year(), c.letter) << date::date_key(c.date);
    }
}

// The range limits the date asked for, not the dates used on the way. The first days of year 1
// rest on a Sunday in year 0, and the end of 9999 already has the letter of a church year that
// runs into 10000.
TEST_F(LiturgicalDayTest, TheEdgesOfTheSupportedYears) {
    // January of year 1 reads the Sunday of 31 December of year 0, the first
    // after a Christmas Day that fell on a Monday.
    for (unsigned day = 1; day <= 5; ++day) {
        // These days share week and key, although the Sunday that gives the key is itself refused
        // as input further down.
        expect_days({{make(1, 1, day), "christmas", "성탄절기", 2, "gold", "", "christmas_1", "A"}});
    }
    // Christmas Day 9999 is a Saturday; its Sunday is the 26th.
    expect_days({
        {make(9999, 12, 25), "christmas", "성탄절기", 1, "gold", "성탄절", "christmas", "A"},
        {make(9999, 12, 26), "christmas", "성탄절기", 1, "gold", "성탄절 후 1주일", "christmas_1", "A"},
        {make(9999, 12, 31), "christmas", "성탄절기", 1, "gold", "", "christmas_1", "A"},
    });

    // The nearest dates outside on both sides, and a negative year, which must be refused in the
    // same way and not wrap round or crash.
    for (const Date outside : {make(0, 12, 31), make(10000, 1, 1), make(-5, 6, 1)}) {
        try {
            get_liturgical_day(outside);
            // Reached only if the call returned, so a missing exception is reported instead of
            // passing unnoticed.
            ADD_FAILURE() << "classified " << date::date_key(outside);
        } catch (const std::out_of_range& e) {
            // The try block is used because the message matters here as well as the type: it must
            // name the refused date and the range.
            EXPECT_THAT(e.what(), HasSubstr(date::date_key(outside)));
            EXPECT_THAT(e.what(), HasSubstr("outside the supported range 1 to 9999"));
        }
        EXPECT_THROW(get_lectionary_year(outside), std::out_of_range);
    }
    // A date that does not exist is a different error from one out of range. The two exception
    // types are siblings in the standard library, so a handler for one does not catch the other.
    EXPECT_THROW(get_liturgical_day(make(2026, 2, 30)), std::invalid_argument);
    EXPECT_THROW(get_lectionary_year(make(2026, 2, 30)), std::invalid_argument);
}

// A special Sunday names its day after Pentecost; on a day another rule
// names it is kept beside that name, which keeps its colour and readings.
TEST(SpecialSundayMatch, NamesOrdinarySundaysAndIsKeptOnFeasts) {
    // There is no fixture here, so this load replaces whatever an earlier test left behind.
    denom::load(kFixtures / "special_2026.json");
    // On 25 October the special Sunday gives both name and colour, while the readings stay
    // "proper_25"; the Monday after is green and unnamed again. On 18 January, an ordinary Sunday
    // after Epiphany, no other rule gives a name, and still the special Sunday is just kept as an
    // observance.
    expect_days({
        {make(2026, 10, 25), "ot", "성령강림절 후 22주", 22, "red", "종교개혁기념주일", "proper_25", "A"},
        {make(2026, 10, 26), "ot", "성령강림절 후 22주", 22, "green", "", "proper_25", "A"},
        {make(2026, 3, 1),
         "lent",
         "사순절 2주",
         2,
         "dark_purple",
         "사순절 2주일",
         "lent_2",
         "A",
         {"사순절 중"}},
        {make(2026, 12, 6),
         "advent",
         "대림절 2주",
         2,
         "purple",
         "대림절 둘째 주일",
         "advent_2",
         "B",
         {"대림절 중"}},
        {make(2026, 5, 31),
         "ot",
         "성령강림절 후",
         1,
         "white",
         "삼위일체 주일",
         "trinity",
         "A",
         {"삼위일체 날"}},
        {make(2026, 12, 27),
         "christmas",
         "성탄절기",
         1,
         "gold",
         "성탄절 후 1주일",
         "christmas_1",
         "B",
         {"성탄 후"}},
        {make(2026, 1, 18), "epiphany_ot", "주현절 후 2주", 2, "green", "", "epiphany_3", "A", {"주현 후"}},
        {make(2026, 5, 24),
         "pentecost",
         "성령강림절",
         0,
         "red",
         "성령강림주일",
         "pentecost",
         "A",
         {"성령강림 날"}},
        {make(2026, 11, 22),
         "ot",
         "성령강림절 후",
         0,
         "white",
         "왕이신 그리스도 주일",
         "christ_the_king",
         "A",
         {"왕 주일"}},
        // Two on one day: the first listed names it, the second is kept beside it.
        {make(2026, 7, 12),
         "ot",
         "성령강림절 후 7주",
         7,
         "white",
         "먼저 적힌 주일",
         "proper_10",
         "A",
         {"나중 적힌 주일"}},
        {make(2026, 8, 16), "ot", "성령강림절 후 12주", 12, "green", "", "proper_15", "A"},
    });
}

// Moving the feast must also free its usual date. The new day, 8 November, gets the name, white,
// week 0 and the feast's key, the Monday after goes on with week 24, and 22 November turns into a
// plain green Sunday of week 26 with "proper_29".
TEST(SpecialSundayMatch, AMovedChristTheKingTakesItsRuleToTheNewDate) {
    denom::load(kFixtures / "christ_the_king_moved.json");
    expect_days({
        {make(2026, 11, 8), "ot", "성령강림절 후", 0, "white", "왕이신 그리스도 주일", "christ_the_king",
         "A"},
        {make(2026, 11, 9), "ot", "성령강림절 후 24주", 24, "green", "", "christ_the_king", "A"},
        {make(2026, 11, 22), "ot", "성령강림절 후 26주", 26, "green", "", "proper_29", "A"},
    });
}

TEST(SpecialSundayMatch, TheShippedConfiguration) {
    // This reads the data file the program ships with and not a fixture, so an edit to the special
    // Sundays there can require new rows here.
    denom::load(std::filesystem::path(HARNOLY_DATA_DIR) / "denom.json");
    // The third Sunday of November shows both outcomes. In 2026 it is the 15th, a week before
    // Christ the King, and the thanksgiving names the day; in 2027 it is the 21st, which the feast
    // names, and the thanksgiving becomes an observance.
    expect_days({
        {make(2026, 6, 7), "ot", "성령강림절 후 2주", 2, "green", "생태주일", "proper_5", "A"},
        {make(2026, 7, 5), "ot", "성령강림절 후 6주", 6, "white", "맥추감사주일", "proper_9", "A"},
        {make(2026, 10, 25), "ot", "성령강림절 후 22주", 22, "red", "종교개혁기념주일", "proper_25", "A"},
        {make(2026, 11, 15), "ot", "성령강림절 후 25주", 25, "white", "추수감사주일", "proper_28", "A"},
        // The third Sunday of November 2027 is Christ the King.
        {make(2027, 11, 21),
         "ot",
         "성령강림절 후",
         0,
         "white",
         "왕이신 그리스도 주일",
         "christ_the_king",
         "B",
         {"추수감사주일"}},
    });
    // The Expected rows compare Korean texts, so the English name and observance of the same day
    // are checked separately.
    const LiturgicalDay day = get_liturgical_day(make(2027, 11, 21));
    EXPECT_THAT(names::observance_texts(day, Lang::en), ElementsAreArray({"Harvest Thanksgiving Sunday"}));
    EXPECT_EQ(names::name_text(day.special, Lang::en), "Christ the King Sunday");
}

}  // namespace
}  // namespace harnoly::liturgical
