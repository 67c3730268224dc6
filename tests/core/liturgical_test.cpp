/*
 * Compares the classification of calendar dates into church seasons, weeks, colours, names and
 * lectionary keys with tables of expected values. denom::load replaces a configuration that
 * get_liturgical_day reads without being handed it, so a test has to load its JSON file before it
 * classifies anything; the fixture does this for its own tests, and the SpecialSundayMatch tests
 * do it themselves. Most rows go through expect_day, which checks the result field by field and
 * derives from the row's date and colour key what the row leaves out. Unsupported and impossible
 * dates are told apart by the type of exception they raise.
 */
#include "core/liturgical.hpp"

#include "core/denom.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace harnoly::liturgical {
namespace {

using date::make;
using ::testing::HasSubstr;

const std::filesystem::path kFixtures = std::filesystem::path(HARNOLY_FIXTURES_DIR) / "denom";
// In a row this means that the day has no name at all. That is a different result from an empty
// name: an optional holding "" does not compare equal to nullopt.
constexpr std::nullopt_t kNone = std::nullopt;

// Rows fill this aggregate by position, so inserting or reordering members means changing the rows
// with them. The hex value and name of the colour and the Sunday flag are left out because
// expect_day works them out.
struct Expected {
    Date date;
    const char* season;
    const char* season_kr;
    int week;
    const char* color_key;
    std::optional<std::string> special_name;
    const char* lectionary_key;
    const char* lectionary_year;
};

void expect_day(const LiturgicalDay& day, const Expected& want) {
    SCOPED_TRACE(date::date_key(want.date));
    EXPECT_EQ(day.date, want.date);
    EXPECT_EQ(day.season, want.season);
    EXPECT_EQ(day.season_kr, want.season_kr);
    EXPECT_EQ(day.week, want.week);
    EXPECT_EQ(day.color_key, want.color_key);
    // The key has to be one that find_color knows, as the two checks below read through the
    // pointer. ASSERT_NE returns from this helper only: the rest of this day goes unchecked, and
    // the caller carries on with its next row.
    const LiturgicalColor* color = find_color(want.color_key);
    ASSERT_NE(color, nullptr);
    EXPECT_EQ(day.color_hex, color->hex);
    EXPECT_EQ(day.color_name, color->name);
    EXPECT_EQ(day.special_name, want.special_name);
    EXPECT_EQ(day.lectionary_key, want.lectionary_key);
    EXPECT_EQ(day.lectionary_year, want.lectionary_year);
    EXPECT_EQ(day.is_sunday, date::is_sunday(want.date));
}

// Everything but the special name and the colour, which special Sundays may change.
void expect_same_place_in_the_year(const LiturgicalDay& got, const LiturgicalDay& plain) {
    SCOPED_TRACE(date::date_key(got.date));
    EXPECT_EQ(got.season, plain.season);
    EXPECT_EQ(got.season_kr, plain.season_kr);
    EXPECT_EQ(got.week, plain.week);
    EXPECT_EQ(got.lectionary_key, plain.lectionary_key);
    EXPECT_EQ(got.lectionary_year, plain.lectionary_year);
}

class LiturgicalDayTest : public ::testing::Test {
protected:
    // Loading before each test keeps the results independent of the test order, since the
    // SpecialSundayMatch tests leave other configurations loaded in the same process.
    void SetUp() override { denom::load(kFixtures / "minimal.json"); }
};

TEST(FindColor, KnowsTheSevenKeysOnly) {
    // Comparing addresses shows that the lookup returns the entry of COLORS itself and not a copy
    // of it.
    for (const LiturgicalColor& color : COLORS) EXPECT_EQ(find_color(color.key), &color);
    // An unknown key, a key in the wrong case and an empty key all give a null pointer, so a
    // caller must test the result before reading from it.
    EXPECT_EQ(find_color("blue"), nullptr);
    EXPECT_EQ(find_color("Green"), nullptr);
    EXPECT_EQ(find_color(""), nullptr);
}

// Many rows sit on both sides of a point where the season, week, key or letter changes. Easter is
// 5 April in this year, and the weeks from Easter and from Advent 1 are one plus the full weeks
// gone by: 17 May is 42 days after Easter, so 42 / 7 + 1 gives week 7, and 24 December is 25 days
// after Advent 1, which gives 3 + 1 = 4.
TEST_F(LiturgicalDayTest, TheYear2026) {
    // After Pentecost, 24 May, week and lectionary key change on different days. The key goes from
    // proper_3 to proper_4 between Thursday 28 and Friday 29 May, while the week stays 0 until
    // Sunday 31 May. 19 November is 179 days after Pentecost, hence 25 full weeks. In Lent the
    // count runs from Ash Wednesday, not from a Sunday: 22 March is 32 days on and in week 5, 25
    // March is 35 days on and in week 6.
    const std::vector<Expected> cases = {
        {make(2026, 1, 1), "christmas", "성탄절기", 2, "gold", kNone, "christmas_2", "A"},
        {make(2026, 1, 4), "christmas", "성탄절기", 2, "gold", "성탄절 후 2주일", "christmas_2", "A"},
        {make(2026, 1, 5), "christmas", "성탄절기", 2, "gold", kNone, "christmas_2", "A"},
        {make(2026, 1, 6), "epiphany", "주현절", 0, "white", "주현절", "epiphany", "A"},
        {make(2026, 1, 7), "ot", "보통기간", 0, "green", kNone, "ot_misc", "A"},
        {make(2026, 1, 10), "ot", "보통기간", 0, "green", kNone, "ot_misc", "A"},
        {make(2026, 1, 11), "epiphany", "주현절 후", 1, "white", "주님의 세례 주일", "baptism_of_lord", "A"},
        {make(2026, 1, 12), "epiphany_ot", "주현절 후 2주", 2, "green", kNone, "epiphany_2", "A"},
        {make(2026, 1, 17), "epiphany_ot", "주현절 후 2주", 2, "green", kNone, "epiphany_2", "A"},
        {make(2026, 1, 18), "epiphany_ot", "주현절 후 3주", 3, "green", kNone, "epiphany_3", "A"},
        {make(2026, 2, 14), "epiphany_ot", "주현절 후 6주", 6, "green", kNone, "epiphany_6", "A"},
        {make(2026, 2, 15), "epiphany", "주현절 후", 0, "white", "주님의 산상 변모 주일", "transfiguration", "A"},
        {make(2026, 2, 16), "epiphany_ot", "주현절 후 7주", 7, "green", kNone, "epiphany_7", "A"},
        {make(2026, 2, 17), "epiphany_ot", "주현절 후 7주", 7, "green", kNone, "epiphany_7", "A"},
        {make(2026, 2, 18), "lent", "사순절", 0, "dark_purple", "재의 수요일", "ash_wednesday", "A"},
        {make(2026, 2, 19), "lent", "사순절 1주", 1, "dark_purple", kNone, "lent_1", "A"},
        {make(2026, 2, 22), "lent", "사순절 1주", 1, "dark_purple", "사순절 1주일", "lent_1", "A"},
        {make(2026, 3, 22), "lent", "사순절 5주", 5, "dark_purple", "사순절 5주일", "lent_5", "A"},
        {make(2026, 3, 25), "lent", "사순절 6주", 6, "dark_purple", kNone, "lent_6", "A"},
        {make(2026, 3, 28), "lent", "사순절 6주", 6, "dark_purple", kNone, "lent_6", "A"},
        {make(2026, 3, 29), "holy_week", "고난주간", 0, "dark_purple", "종려주일 (고난주일)", "palm_sunday", "A"},
        {make(2026, 3, 30), "ot", "보통기간", 0, "green", kNone, "ot_misc", "A"},
        {make(2026, 4, 1), "ot", "보통기간", 0, "green", kNone, "ot_misc", "A"},
        {make(2026, 4, 2), "holy_week", "고난주간", 0, "dark_purple", "세족 목요일", "maundy_thursday", "A"},
        {make(2026, 4, 3), "holy_week", "고난주간", 0, "dark_red", "성 금요일", "good_friday", "A"},
        {make(2026, 4, 4), "holy_week", "고난주간", 0, "dark_purple", "성 토요일", "holy_saturday", "A"},
        {make(2026, 4, 5), "easter", "부활절", 1, "gold", "부활주일", "easter", "A"},
        {make(2026, 4, 6), "easter", "부활절 후 1주", 1, "gold", kNone, "easter_1", "A"},
        {make(2026, 4, 11), "easter", "부활절 후 1주", 1, "gold", kNone, "easter_1", "A"},
        {make(2026, 4, 12), "easter", "부활절 후 2주", 2, "gold", "부활절 후 2주일", "easter_2", "A"},
        {make(2026, 5, 14), "easter", "부활절기", 6, "white", "주님의 승천일", "ascension", "A"},
        {make(2026, 5, 17), "easter", "부활절 후 7주", 7, "gold", "부활절 후 7주일", "easter_7", "A"},
        {make(2026, 5, 23), "easter", "부활절 후 7주", 7, "gold", kNone, "easter_7", "A"},
        {make(2026, 5, 24), "pentecost", "성령강림절", 0, "red", "성령강림주일", "pentecost", "A"},
        {make(2026, 5, 25), "ot", "성령강림절 후 0주", 0, "green", kNone, "proper_3", "A"},
        {make(2026, 5, 28), "ot", "성령강림절 후 0주", 0, "green", kNone, "proper_3", "A"},
        {make(2026, 5, 29), "ot", "성령강림절 후 0주", 0, "green", kNone, "proper_4", "A"},
        {make(2026, 5, 30), "ot", "성령강림절 후 0주", 0, "green", kNone, "proper_4", "A"},
        {make(2026, 5, 31), "ot", "성령강림절 후", 1, "white", "삼위일체 주일", "trinity", "A"},
        {make(2026, 6, 1), "ot", "성령강림절 후 1주", 1, "green", kNone, "proper_4", "A"},
        {make(2026, 6, 7), "ot", "성령강림절 후 2주", 2, "green", kNone, "proper_5", "A"},
        {make(2026, 11, 19), "ot", "성령강림절 후 25주", 25, "green", kNone, "proper_28", "A"},
        {make(2026, 11, 20), "ot", "성령강림절 후 25주", 25, "green", kNone, "proper_29", "A"},
        {make(2026, 11, 21), "ot", "성령강림절 후 25주", 25, "green", kNone, "proper_29", "A"},
        {make(2026, 11, 22), "ot", "성령강림절 후", 0, "white", "왕이신 그리스도 주일", "christ_the_king", "A"},
        {make(2026, 11, 23), "ot", "성령강림절 후 26주", 26, "green", kNone, "proper_29", "A"},
        {make(2026, 11, 28), "ot", "성령강림절 후 26주", 26, "green", kNone, "proper_29", "A"},
        {make(2026, 11, 29), "advent", "대림절 1주", 1, "purple", "대림절 첫째 주일", "advent_1", "B"},
        {make(2026, 12, 1), "advent", "대림절 1주", 1, "purple", kNone, "advent_1", "B"},
        {make(2026, 12, 6), "advent", "대림절 2주", 2, "purple", "대림절 둘째 주일", "advent_2", "B"},
        {make(2026, 12, 13), "advent", "대림절 3주", 3, "purple", "대림절 셋째 주일", "advent_3", "B"},
        {make(2026, 12, 20), "advent", "대림절 4주", 4, "purple", "대림절 넷째 주일", "advent_4", "B"},
        {make(2026, 12, 24), "advent", "대림절 4주", 4, "purple", kNone, "advent_4", "B"},
        {make(2026, 12, 25), "christmas", "성탄절기", 1, "gold", "성탄절", "christmas", "B"},
        {make(2026, 12, 26), "christmas", "성탄절기", 1, "gold", kNone, "christmas_1", "B"},
        {make(2026, 12, 27), "christmas", "성탄절기", 1, "gold", "성탄절 후 1주일", "christmas_1", "B"},
        {make(2026, 12, 28), "christmas", "성탄절기", 1, "gold", kNone, "christmas_1", "B"},
        {make(2026, 12, 31), "christmas", "성탄절기", 1, "gold", kNone, "christmas_1", "B"},
    };
    // One table for 2026 serves the whole list, including the first days of January, whose
    // Christmas fell in 2025.
    const easter::KeyDates table = easter::get_key_dates(2026);
    for (const Expected& want : cases) {
        // The overload that is given a table and the one that takes only a date must agree on each
        // row.
        expect_day(get_liturgical_day(want.date, table), want);
        expect_day(get_liturgical_day(want.date), want);
    }
}

// With 25 December on a Sunday the next Sunday is already 1 January, so no day from 26 to 31
// December can carry the name of the first Sunday after Christmas, which 27 December has in 2026.
// 1 January 2023 goes straight to the name of the second Sunday.
TEST_F(LiturgicalDayTest, ChristmasOnASunday) {
    // 25 December 2022 is a Sunday.
    const std::vector<Expected> cases = {
        {make(2022, 12, 25), "christmas", "성탄절기", 1, "gold", "성탄절", "christmas", "A"},
        {make(2022, 12, 26), "christmas", "성탄절기", 1, "gold", kNone, "christmas_1", "A"},
        {make(2022, 12, 31), "christmas", "성탄절기", 1, "gold", kNone, "christmas_1", "A"},
        {make(2023, 1, 1), "christmas", "성탄절기", 2, "gold", "성탄절 후 2주일", "christmas_2", "A"},
        {make(2023, 1, 5), "christmas", "성탄절기", 2, "gold", kNone, "christmas_2", "A"},
    };
    for (const Expected& want : cases) expect_day(get_liturgical_day(want.date), want);
    // Covers all six days, of which the table above holds only the first and the last.
    for (int day = 26; day <= 31; ++day) {
        EXPECT_EQ(get_liturgical_day(make(2022, 12, static_cast<unsigned>(day))).special_name, kNone) << day;
    }
}

// The letters fit a remainder rule on the year in which the church year ends: 1 is A, 2 is B and 0
// is C after division by 3. From Advent 1 on that is the next calendar year, so 28 November 2026
// uses 2026 % 3 = 1 and gets A, while the day after uses 2027 % 3 = 2 and gets B.
TEST_F(LiturgicalDayTest, YearLettersTurnAtAdvent1) {
    struct Case { Date date; const char* letter; };
    // The elements are written as Case{...} because a range-for over a braced list has to deduce
    // one element type from them.
    for (const Case& c : {
             Case{make(2026, 11, 28), "A"}, Case{make(2026, 11, 29), "B"}, Case{make(2027, 11, 27), "B"},
             Case{make(2027, 11, 28), "C"}, Case{make(2028, 12, 3), "A"},
             // Advent 1 of 2025 is 30 November, of 2024 1 December.
             Case{make(2025, 11, 29), "C"}, Case{make(2025, 11, 30), "A"}, Case{make(2024, 11, 30), "B"},
             Case{make(2024, 12, 1), "C"}, Case{make(2023, 12, 2), "A"}, Case{make(2023, 12, 3), "B"},
             Case{make(1, 1, 1), "A"}, Case{make(9999, 12, 31), "A"},
         }) {
        EXPECT_EQ(get_lectionary_year(c.date), c.letter) << date::date_key(c.date);
        // The letter can be asked for on its own or read from the full result, and the two must
        // not drift apart.
        EXPECT_EQ(get_liturgical_day(c.date).lectionary_year, c.letter) << date::date_key(c.date);
    }
}

TEST_F(LiturgicalDayTest, TheEdgesOfTheSupportedYears) {
    // The Christmas window of January in year 1 starts in December of year 0.
    expect_day(get_liturgical_day(make(1, 1, 1)),
               {make(1, 1, 1), "christmas", "성탄절기", 2, "gold", kNone, "christmas_2", "A"});
    // This day belongs to a church year that ends in 10000, and 10000 % 3 = 1 gives A. The range
    // limit therefore applies to the date asked for and not to the years reached while working it
    // out.
    expect_day(get_liturgical_day(make(9999, 12, 31)),
               {make(9999, 12, 31), "christmas", "성탄절기", 1, "gold", kNone, "christmas_1", "A"});

    // The first two dates lie one day beyond either end of the range; the third has a negative
    // year.
    for (const Date outside : {make(0, 12, 31), make(10000, 1, 1), make(-5, 6, 1)}) {
        // Written with try and catch because the message is checked as well. ADD_FAILURE reports a
        // date that was accepted, and an exception of another type leaves the test body and fails
        // the test.
        try {
            get_liturgical_day(outside);
            ADD_FAILURE() << "classified " << date::date_key(outside);
        } catch (const std::out_of_range& e) {
            EXPECT_THAT(e.what(), HasSubstr(date::date_key(outside)));
            EXPECT_THAT(e.what(), HasSubstr("outside the supported range 1 to 9999"));
        }
        EXPECT_THROW(get_lectionary_year(outside), std::out_of_range);
    }
    // 30 February lies inside the range of years but is no date. Neither of the two exception
    // types derives from the other, so a handler for out_of_range does not catch this one.
    EXPECT_THROW(get_liturgical_day(make(2026, 2, 30)), std::invalid_argument);
    EXPECT_THROW(get_lectionary_year(make(2026, 2, 30)), std::invalid_argument);
}

// The cases further down refer to these dates by index, so a date may be appended to the list but
// not moved within it.
TEST(SpecialSundayMatch, ShowsOnlyInTheSeasonAfterPentecost) {
    // Classify each date without special Sundays first, then with them.
    const std::vector<Date> dates = {
        make(2026, 10, 25), make(2026, 10, 26), make(2026, 3, 1),  make(2026, 12, 6),  make(2026, 5, 31),
        make(2026, 12, 27), make(2026, 1, 18),  make(2026, 5, 24), make(2026, 11, 22), make(2026, 7, 12),
        make(2026, 8, 16),
    };
    // The plain results have to be taken while the minimal file is loaded, because the second load
    // changes what the same call returns.
    denom::load(kFixtures / "minimal.json");
    std::vector<LiturgicalDay> plain;
    for (const Date d : dates) plain.push_back(get_liturgical_day(d));

    denom::load(kFixtures / "special_2026.json");
    const easter::KeyDates table = easter::get_key_dates(2026);
    std::vector<LiturgicalDay> with_specials;
    for (const Date d : dates) with_specials.push_back(get_liturgical_day(d, table));
    for (std::size_t i = 0; i < dates.size(); ++i) expect_same_place_in_the_year(with_specials[i], plain[i]);

    // Index 1 and index 10 both stay green but differ in the name: the Monday has none, while an
    // entry with an empty Korean name gives an optional that holds "".
    struct Case { std::size_t index; std::optional<std::string> special_name; const char* color_key; const char* why; };
    for (const Case& c : {
             Case{0, "종교개혁기념주일", "red", "red special Sunday after Pentecost"},
             Case{1, kNone, "green", "the Monday after it"},
             Case{2, "사순절 2주일", "dark_purple", "in Lent"},
             Case{3, "대림절 둘째 주일", "purple", "in Advent"},
             Case{4, "삼위일체 주일", "white", "on Trinity Sunday"},
             Case{5, "성탄절 후 1주일", "gold", "in the Christmas window"},
             Case{6, kNone, "green", "after the Baptism of the Lord"},
             Case{7, "성령강림주일", "red", "on Pentecost"},
             Case{8, "왕이신 그리스도 주일", "white", "on Christ the King"},
             Case{9, "먼저 적힌 주일", "white", "two on one day: the first listed wins"},
             Case{10, "", "green", "an empty Korean name"},
         }) {
        const LiturgicalDay& day = with_specials[c.index];
        EXPECT_EQ(day.special_name, c.special_name) << c.why;
        EXPECT_EQ(day.color_key, c.color_key) << c.why;
        EXPECT_EQ(day.color_hex, find_color(c.color_key)->hex) << c.why;
    }
    // 25 October is 154 days after Pentecost, and 154 / 7 gives week 22. The special Sunday
    // supplies the name and turns the season's green into red; the rest of the row is what the
    // date alone would give.
    expect_day(with_specials[0], {make(2026, 10, 25), "ot", "성령강림절 후 22주", 22, "red", "종교개혁기념주일",
                                  "proper_25", "A"});
}

// 8 November gets week 0, white and the christ_the_king key from its new role. 22 November, which
// is Christ the King in the 2026 table above, falls back to the ordinary count: 182 days after
// Pentecost make week 26.
TEST(SpecialSundayMatch, AMovedChristTheKingTakesItsRuleToTheNewDate) {
    denom::load(kFixtures / "christ_the_king_moved.json");
    expect_day(get_liturgical_day(make(2026, 11, 8)), {make(2026, 11, 8), "ot", "성령강림절 후", 0, "white",
                                                       "왕이신 그리스도 주일", "christ_the_king", "A"});
    expect_day(get_liturgical_day(make(2026, 11, 22)),
               {make(2026, 11, 22), "ot", "성령강림절 후 26주", 26, "green", kNone, "proper_29", "A"});
}

// Reads denom.json from the data directory and not a fixture, so changing one of these four
// Sundays there makes this test fail.
TEST(SpecialSundayMatch, TheShippedConfigurationIn2026) {
    denom::load(std::filesystem::path(HARNOLY_DATA_DIR) / "denom.json");
    struct Case { Date date; const char* name; const char* color_key; };
    for (const Case& c : {
             Case{make(2026, 6, 7), "생태주일", "green"},
             Case{make(2026, 7, 5), "맥추감사주일", "white"},
             Case{make(2026, 10, 25), "종교개혁기념주일", "red"},
             Case{make(2026, 11, 15), "추수감사주일", "white"},
         }) {
        const LiturgicalDay day = get_liturgical_day(c.date);
        // A missing name fails here too, as an empty optional is not equal to a string.
        EXPECT_EQ(day.special_name, c.name) << date::date_key(c.date);
        EXPECT_EQ(day.color_key, c.color_key) << date::date_key(c.date);
    }
}

}  // namespace
}  // namespace harnoly::liturgical
