// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/calendar/day_names.hpp"

#include "core/calendar/denom.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace harnoly::names {
namespace {

using liturgical::DayName;
using liturgical::NameKind;
using liturgical::SeasonName;

// Compares the Korean and English texts for day names, seasons, ordinals and colours with tables
// of expected strings. Each row of the name and season tables is asked for once in each language.
// The day-name test first loads the shipped denomination file, since special Sundays are named
// from configuration; the other tests load nothing themselves.
struct NameCase {
    DayName name;
    const char* ko;
    const char* en;
};

TEST(DayNames, EveryKindInBothLanguages) {
    denom::load(std::filesystem::path(HARNOLY_DATA_DIR) / "denom.json");
    // The number does not mean the same for each kind. Advent 3 reads "3rd", but an Epiphany
    // Sunday reads one less than its number: 3 gives "2nd Sunday after Epiphany" and 9 gives
    // "8th". Korean spells the ordinal out for Advent and Epiphany and writes digits for
    // Christmas, Lent and Easter. A kind of none, or a special Sunday number with no entry such as
    // 99, gives empty text in both languages.
    for (const NameCase& c : {
             NameCase{{NameKind::christmas_day}, "성탄절", "Christmas Day"},
             NameCase{{NameKind::palm_sunday}, "종려주일 (고난주일)", "Palm/Passion Sunday"},
             NameCase{{NameKind::holy_monday}, "고난주간 월요일", "Monday of Holy Week"},
             NameCase{{NameKind::holy_tuesday}, "고난주간 화요일", "Tuesday of Holy Week"},
             NameCase{{NameKind::holy_wednesday}, "고난주간 수요일", "Wednesday of Holy Week"},
             NameCase{{NameKind::christ_the_king}, "왕이신 그리스도 주일", "Christ the King Sunday"},
             NameCase{{NameKind::advent_sunday, 3}, "대림절 셋째 주일", "3rd Sunday of Advent"},
             NameCase{{NameKind::christmas_sunday, 1}, "성탄절 후 1주일", "1st Sunday after Christmas"},
             NameCase{{NameKind::epiphany_sunday, 3}, "주현절 후 둘째 주일", "2nd Sunday after Epiphany"},
             NameCase{{NameKind::epiphany_sunday, 9}, "주현절 후 여덟째 주일", "8th Sunday after Epiphany"},
             NameCase{{NameKind::lent_sunday, 5}, "사순절 5주일", "5th Sunday of Lent"},
             NameCase{{NameKind::easter_sunday, 2}, "부활절 2주일", "2nd Sunday of Easter"},
             NameCase{{NameKind::proper, 10}, "성령강림절 후 고유 10", "Proper 10"},
             NameCase{{NameKind::special_sunday, 3}, "추수감사주일", "Harvest Thanksgiving Sunday"},
             NameCase{{NameKind::none}, "", ""},
             NameCase{{NameKind::special_sunday, 99}, "", ""},
         }) {
        EXPECT_EQ(name_text(c.name, Lang::ko), c.ko) << c.en;
        EXPECT_EQ(name_text(c.name, Lang::en), c.en) << c.ko;
    }
}

TEST(DayNames, SeasonTextsTakeTheWeekWhereNumbered) {
    struct Case {
        SeasonName name;
        int week;
        const char* ko;
        const char* en;
    };
    // The week shows only in the numbered seasons. after_pentecost is given week 1 here and still
    // reads "Ordinary Time", while after_pentecost_week with 26 reads "Pentecost Week 26".
    for (const Case& c : {
             Case{SeasonName::advent_week, 2, "대림절 2주", "Advent Week 2"},
             Case{SeasonName::epiphany_week, 1, "주현절 후 1주", "Epiphany Week 1"},
             Case{SeasonName::lent, 0, "사순절", "Lent"},
             Case{SeasonName::holy_week, 0, "고난주간", "Holy Week"},
             Case{SeasonName::easter_week, 3, "부활절 후 3주", "Easter Week 3"},
             Case{SeasonName::pentecost, 0, "성령강림절", "Pentecost"},
             Case{SeasonName::after_pentecost, 1, "성령강림절 후", "Ordinary Time"},
             Case{SeasonName::after_pentecost_week, 26, "성령강림절 후 26주", "Pentecost Week 26"},
         }) {
        // Only the season and the week are filled in; the texts must not need the other members of
        // the day.
        liturgical::LiturgicalDay day;
        day.season_name = c.name;
        day.week = c.week;
        EXPECT_EQ(season_text(day, Lang::ko), c.ko);
        EXPECT_EQ(season_text(day, Lang::en), c.en);
    }
}

TEST(DayNames, OrdinalsAndColours) {
    // The last two digits decide before the last one does: 21 and 101 take "st", but 11 and 111
    // take "th", and 213 ends in 13, so it takes "th" and not "rd".
    EXPECT_EQ(ordinal_en(1), "1st");
    EXPECT_EQ(ordinal_en(12), "12th");
    struct Ordinal {
        long long n;
        const char* text;
    };
    // Sundays after Pentecost reach the twenties: "22th" was wrong.
    for (const Ordinal& o :
         {Ordinal{11, "11th"}, Ordinal{13, "13th"}, Ordinal{14, "14th"}, Ordinal{21, "21st"},
          Ordinal{22, "22nd"}, Ordinal{23, "23rd"}, Ordinal{27, "27th"}, Ordinal{101, "101st"},
          Ordinal{111, "111th"}, Ordinal{112, "112th"}, Ordinal{213, "213th"}}) {
        EXPECT_EQ(ordinal_en(o.n), o.text) << o.n;
    }
    // The result is dereferenced directly, so the key must be one that find_color knows. The text
    // for "gold" names white as well.
    EXPECT_EQ(color_text(*liturgical::find_color("gold"), Lang::ko), "흰색/금색");
    EXPECT_EQ(color_text(*liturgical::find_color("gold"), Lang::en), "White/Gold");
    EXPECT_EQ(color_text(*liturgical::find_color("dark_red"), Lang::en), "Dark Red");
}

}  // namespace
}  // namespace harnoly::names
