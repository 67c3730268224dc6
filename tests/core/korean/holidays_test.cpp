// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/korean/holidays.hpp"
#include "core/korean/korean_day_text.hpp"

#include "core/korean/lunar.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace harnoly::holidays {
namespace {

using date::make;

// "2024-02-12 seollal substitute": one line per holiday, one-off days left out.
std::vector<std::string> regular_lines(const std::vector<Holiday>& holidays) {
    std::vector<std::string> lines;
    for (const Holiday& h : holidays) {
        // A date with two holidays gives two lines, as 2025-05-05 does. One-off days would
        // otherwise appear in the lists of years such as 2024, which has the election on 10 April.
        if (!h.one_off)
            lines.push_back(date::date_key(h.date) + " " + h.key + (h.substitute ? " substitute" : ""));
    }
    return lines;
}

// The government's published lists, leaving out one-off days, and the years of
// the first substitutes under each rule.
TEST(Holidays, PublishedYears) {
    // The whole list of a year is compared, so a holiday too many, one too few or a changed order
    // all fail.
    struct Case {
        int year;
        std::vector<std::string> expected;
    };
    // A substitute goes to the next day that is not itself a holiday. In 2025 추석 starts on Sunday
    // 5 October; the 6th and 7th belong to it, so the substitute is the 8th. On 5 May 2025 two
    // holidays meet and one substitute follows on the 6th. Not every holiday gets one:
    // memorial_day on Sunday 6 June 2021 has none, nor does 추석 2026 for ending on Saturday 26
    // September. Two holidays on one date keep a fixed order, childrens_day before
    // buddhas_birthday in 2025.
    const Case cases[] = {
        {2024,
         {"2024-01-01 new_years_day", "2024-02-09 seollal", "2024-02-10 seollal", "2024-02-11 seollal",
          "2024-02-12 seollal substitute", "2024-03-01 independence_movement_day", "2024-05-05 childrens_day",
          "2024-05-06 childrens_day substitute", "2024-05-15 buddhas_birthday", "2024-06-06 memorial_day",
          "2024-08-15 liberation_day", "2024-09-16 chuseok", "2024-09-17 chuseok", "2024-09-18 chuseok",
          "2024-10-03 national_foundation_day", "2024-10-09 hangul_day", "2024-12-25 christmas_day"}},
        {2025,
         {"2025-01-01 new_years_day", "2025-01-28 seollal", "2025-01-29 seollal", "2025-01-30 seollal",
          "2025-03-01 independence_movement_day", "2025-03-03 independence_movement_day substitute",
          "2025-05-05 childrens_day", "2025-05-05 buddhas_birthday", "2025-05-06 childrens_day substitute",
          "2025-06-06 memorial_day", "2025-08-15 liberation_day", "2025-10-03 national_foundation_day",
          "2025-10-05 chuseok", "2025-10-06 chuseok", "2025-10-07 chuseok", "2025-10-08 chuseok substitute",
          "2025-10-09 hangul_day", "2025-12-25 christmas_day"}},
        {2026,
         {"2026-01-01 new_years_day", "2026-02-16 seollal", "2026-02-17 seollal", "2026-02-18 seollal",
          "2026-03-01 independence_movement_day", "2026-03-02 independence_movement_day substitute",
          "2026-05-05 childrens_day", "2026-05-24 buddhas_birthday", "2026-05-25 buddhas_birthday substitute",
          "2026-06-06 memorial_day", "2026-08-15 liberation_day", "2026-08-17 liberation_day substitute",
          "2026-09-24 chuseok", "2026-09-25 chuseok", "2026-09-26 chuseok",
          "2026-10-03 national_foundation_day", "2026-10-05 national_foundation_day substitute",
          "2026-10-09 hangul_day", "2026-12-25 christmas_day"}},
        // The first substitute day: 추석 2014 from Sunday 9/7.
        {2014,
         {"2014-01-01 new_years_day", "2014-01-30 seollal", "2014-01-31 seollal", "2014-02-01 seollal",
          "2014-03-01 independence_movement_day", "2014-05-05 childrens_day", "2014-05-06 buddhas_birthday",
          "2014-06-06 memorial_day", "2014-08-15 liberation_day", "2014-09-07 chuseok", "2014-09-08 chuseok",
          "2014-09-09 chuseok", "2014-09-10 chuseok substitute", "2014-10-03 national_foundation_day",
          "2014-10-09 hangul_day", "2014-12-25 christmas_day"}},
        // Lunar holidays before a leap 4th month; 설날 ending on a Sunday.
        {2020,
         {"2020-01-01 new_years_day", "2020-01-24 seollal", "2020-01-25 seollal", "2020-01-26 seollal",
          "2020-01-27 seollal substitute", "2020-03-01 independence_movement_day",
          "2020-04-30 buddhas_birthday", "2020-05-05 childrens_day", "2020-06-06 memorial_day",
          "2020-08-15 liberation_day", "2020-09-30 chuseok", "2020-10-01 chuseok", "2020-10-02 chuseok",
          "2020-10-03 national_foundation_day", "2020-10-09 hangul_day", "2020-12-25 christmas_day"}},
        // National days from 16 August 2021 on a Saturday or Sunday.
        {2021,
         {"2021-01-01 new_years_day", "2021-02-11 seollal", "2021-02-12 seollal", "2021-02-13 seollal",
          "2021-03-01 independence_movement_day", "2021-05-05 childrens_day", "2021-05-19 buddhas_birthday",
          "2021-06-06 memorial_day", "2021-08-15 liberation_day", "2021-08-16 liberation_day substitute",
          "2021-09-20 chuseok", "2021-09-21 chuseok", "2021-09-22 chuseok",
          "2021-10-03 national_foundation_day", "2021-10-04 national_foundation_day substitute",
          "2021-10-09 hangul_day", "2021-10-11 hangul_day substitute", "2021-12-25 christmas_day"}},
        // A leap 2nd month; 부처님오신날 from 29 May 2023 on a Saturday.
        {2023,
         {"2023-01-01 new_years_day", "2023-01-21 seollal", "2023-01-22 seollal", "2023-01-23 seollal",
          "2023-01-24 seollal substitute", "2023-03-01 independence_movement_day", "2023-05-05 childrens_day",
          "2023-05-27 buddhas_birthday", "2023-05-29 buddhas_birthday substitute", "2023-06-06 memorial_day",
          "2023-08-15 liberation_day", "2023-09-28 chuseok", "2023-09-29 chuseok", "2023-09-30 chuseok",
          "2023-10-03 national_foundation_day", "2023-10-09 hangul_day", "2023-12-25 christmas_day"}},
    };
    for (const Case& c : cases) {
        // The year is added to the message because all years share this one comparison.
        EXPECT_EQ(regular_lines(of_year(c.year)->all()), c.expected) << c.year;
    }
}

TEST(Holidays, NamesInBothLanguages) {
    const auto year = of_year(2025);
    // The day before 설날 itself: all three days of the holiday carry the same name.
    const auto seollal = year->on(make(2025, 1, 28));
    ASSERT_EQ(seollal.size(), 1u);
    EXPECT_EQ(seollal[0].name_ko, "설날");
    EXPECT_EQ(seollal[0].name_en, "Seollal");
    const auto may_5 = year->on(make(2025, 5, 5));
    // Both holidays of 5 May must be present before they are indexed, and the order checked here
    // is that of the year's list.
    ASSERT_EQ(may_5.size(), 2u);
    EXPECT_EQ(may_5[0].name_en, "Children's Day");
    EXPECT_EQ(may_5[1].name_ko, "부처님오신날");
    // The free function on() takes only a date, with no year object to fetch first. The substitute
    // day shows the general substitute name, although its key is still childrens_day in the list
    // for 2025.
    const auto substitute = on(make(2025, 5, 6));
    ASSERT_EQ(substitute.size(), 1u);
    EXPECT_EQ(substitute[0].name_ko, "대체공휴일");
    EXPECT_EQ(substitute[0].name_en, "Substitute Holiday");
    // The day after the substitute, an ordinary Wednesday, gives an empty list rather than an
    // error.
    EXPECT_TRUE(on(make(2025, 5, 7)).empty());
}

TEST(KoreanDayText, TheGridsLunarDateNamesTheMonthOnTheFirstAndTheFifteenth) {
    struct Case {
        // Written as year, month, day and whether the month is a leap month.
        harnoly::lunar::LunarDate date;
        const char* korean;
        const char* english;
    };
    // The mark of a leap month, 윤 or L, appears only together with the month number: the 1st of
    // leap month 2 is "윤2.1", while its 16th is plain "16", just like a 16th in an ordinary month.
    const Case cases[] = {
        {{2026, 7, 1, false}, "7.1", "7.1"},   {{2026, 7, 15, false}, "7.15", "7.15"},
        {{2026, 7, 2, false}, "2", "2"},       {{2026, 12, 30, false}, "30", "30"},
        {{2023, 2, 1, true}, "윤2.1", "L2.1"}, {{2023, 2, 16, true}, "16", "16"},
    };
    for (const Case& c : cases) {
        // The second argument chooses the language: false for Korean, true for English.
        EXPECT_EQ(harnoly::korean_day::lunar_cell_text(c.date, false), c.korean);
        EXPECT_EQ(harnoly::korean_day::lunar_cell_text(c.date, true), c.english);
    }
}

TEST(Holidays, OneOffDaysFromTheFile) {
    struct Case {
        Date d;
        std::string name_ko;
    };
    // Unlike the rules, which are worked out for each year, these days stand in the data file with
    // their dates, so the test depends on that file's entries.
    for (const Case& c :
         {Case{make(2024, 4, 10), "제22대 국회의원선거일"}, Case{make(2025, 1, 27), "임시공휴일"},
          Case{make(2025, 6, 3), "제21대 대통령선거일"}}) {
        const std::vector<Holiday> found = on(c.d);
        // Exactly one, so none of these dates may also turn up as a regular or substitute holiday.
        // The date in the message tells which case failed.
        ASSERT_EQ(found.size(), 1u) << date::date_key(c.d);
        EXPECT_TRUE(found[0].one_off);
        EXPECT_FALSE(found[0].substitute);
        EXPECT_EQ(found[0].name_ko, c.name_ko);
    }
}

// The temporary holidays and election days of 2014-2021 as the government
// published them: each on its date, and no other one-off day in those years.
TEST(Holidays, OneOffDaysOf2014To2021) {
    // In date order, since the years are walked upwards and each year's days are taken as listed.
    // 2019 and 2021 have no line, so a one-off day added to either would fail the comparison.
    const std::vector<std::string> expected = {
        "2014-06-04 election",          "2015-08-14 temporary_holiday", "2016-04-13 election",
        "2016-05-06 temporary_holiday", "2017-05-09 election",          "2017-10-02 temporary_holiday",
        "2018-06-13 election",          "2020-04-15 election",          "2020-08-17 temporary_holiday",
    };
    std::vector<std::string> found;
    for (int year = 2014; year <= 2021; ++year) {
        for (const Holiday& h : of_year(year)->all()) {
            if (h.one_off)
                found.push_back(date::date_key(h.date) + " " + h.key);
        }
    }
    EXPECT_EQ(found, expected);
    // 2017-10-02 joined 개천절 and 추석 into one run; it is a day of its own.
    const std::vector<Holiday> on_day = on(make(2017, 10, 2));
    // Exactly one entry: the days on either side do not add their own names to this date.
    ASSERT_EQ(on_day.size(), 1u);
    EXPECT_EQ(on_day[0].name_ko, "임시공휴일");
}

// Outside the lunar years the fixed-date holidays remain and no error is raised.
TEST(Holidays, NoLunarHolidaysOutsideTheLunarYears) {
    // The first year past the lunar years, one well beyond, and the last year a date can have.
    for (const int year : {lunar::kLastYear + 1, 2150, 9999}) {
        const std::vector<std::string> lines = regular_lines(of_year(year)->all());
        // A holiday with a fixed solar date shows that the year was really worked out and is not
        // simply empty. All these years have four digits, so the plain number matches the start of
        // the date key.
        EXPECT_THAT(lines, testing::Contains(std::to_string(year) + "-12-25 christmas_day")) << year;
        for (const std::string& line : lines) {
            // Parts of the keys are enough: "buddha" also covers buddhas_birthday, and a
            // substitute's line contains the key of its holiday.
            EXPECT_THAT(line, testing::Not(testing::AnyOf(testing::HasSubstr("seollal"),
                                                          testing::HasSubstr("chuseok"),
                                                          testing::HasSubstr("buddha"))));
        }
    }
    // One year before the lunar years, the other edge of the range; here the list is empty but
    // there must be no error.
    EXPECT_TRUE(of_year(lunar::kFirstYear - 1)->all().empty()) << "before the first holiday law as well";
    EXPECT_TRUE(of_year(1)->all().empty());
}

}  // namespace
}  // namespace harnoly::holidays
