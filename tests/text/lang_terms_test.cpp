// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "text/lang_terms.hpp"

#include "core/calendar/bible_books.hpp"
#include "core/calendar/denom.hpp"
#include "core/calendar/lectionary.hpp"
#include "tests/text/lang_fixture.hpp"
#include "text/day_summary.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace lang = harnoly::lang;
using harnoly::test::LangTest;
using namespace Qt::StringLiterals;

namespace {

// Checks that church terms, meaning Bible references, reading titles and the day summary, come out
// in English once the language is switched. Small tables pin exact renderings, then two sweeps
// cover the whole book list and five years of days, using has_hangul to spot text left in Korean.
// The language is shared by the whole process, so Korean expectations come before
// switch_to_english() in a test, and the LangTest fixture restores Korean afterwards.
struct Rendering {
    QString korean;
    QString english;
};

// Covers precomposed syllables (U+AC00 to U+D7A3), conjoining jamo (U+1100 to U+11FF) and
// compatibility jamo (U+3130 to U+318F), so a lone ㄱ (U+3131) counts as well. Empty text has none.
bool has_hangul(const QString& text) {
    return std::ranges::any_of(text, [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0xAC00 && u <= 0xD7A3) || (u >= 0x1100 && u <= 0x11FF) || (u >= 0x3130 && u <= 0x318F);
    });
}

using LangTermsTest = LangTest;

// The table includes a name that begins with another one: 예레미야애가 must become Lamentations, not
// Jeremiah followed by 애가. Text without a known book name, a bare dash and an empty string come
// back as they were.
TEST_F(LangTermsTest, TrReadingReplacesBookNamesOnlyInEnglish) {
    const QString reading = u"이사야 9:2-7; 요한복음 1:1-14"_s;
    EXPECT_EQ(lang::tr_reading(reading), reading);
    switch_to_english();
    const std::vector<Rendering> cases{
        {u"예레미야애가 3:22-33"_s, u"Lamentations 3:22-33"_s},
        {u"예레미야 31:7-9"_s, u"Jeremiah 31:7-9"_s},
        {u"시편 23"_s, u"Psalm 23"_s},
        {reading, u"Isaiah 9:2-7; John 1:1-14"_s},
        {u"누가복음 2:1-14, (15-20)"_s, u"Luke 2:1-14, (15-20)"_s},
        {u"요한일서 3:1-7"_s, u"1 John 3:1-7"_s},
        {u"데살로니가전서 5:16-24"_s, u"1 Thessalonians 5:16-24"_s},
        {u"아가 2:8-13"_s, u"Song of Songs 2:8-13"_s},
        {u"-"_s, u"-"_s},
        {QString(), QString()},
        {u"외경 읽기"_s, u"외경 읽기"_s},
    };
    for (const Rendering& c : cases)
        EXPECT_EQ(lang::tr_reading(c.korean), c.english) << c.korean.toStdString();
}

TEST_F(LangTermsTest, EveryBookNameRendersAsItsOwnEnglishName) {
    switch_to_english();
    for (const harnoly::bible::Book& book : harnoly::bible::kBooks) {
        const QString korean = QString::fromUtf8(book.ko.data(), static_cast<qsizetype>(book.ko.size()));
        const QString english = QString::fromUtf8(book.en.data(), static_cast<qsizetype>(book.en.size()));
        EXPECT_FALSE(has_hangul(english)) << english.toStdString();
        // A chapter and verse are added so that the name is translated as part of a reference, the
        // form tr_reading is given.
        EXPECT_EQ(lang::tr_reading(korean + u" 1:1"_s), english + u" 1:1"_s) << korean.toStdString();
    }
}

// The readings' title is the file's own in Korean and the name of what is read in English.
TEST_F(LangTermsTest, ReadingsTitleFollowsTheLanguage) {
    using harnoly::liturgical::DayName;
    using harnoly::liturgical::NameKind;
    // The number in the key is one more than the ordinal in the English title: epiphany_sunday 3
    // is the "2nd Sunday after Epiphany", which agrees with the Korean title here. Proper 10 keeps
    // its number unchanged.
    const QString file_title = u"주현절 후 둘째 주일"_s;
    const DayName epiphany_3{NameKind::epiphany_sunday, 3};
    EXPECT_EQ(lang::readings_title(epiphany_3, file_title), file_title);
    switch_to_english();
    EXPECT_EQ(lang::readings_title(epiphany_3, file_title), u"2nd Sunday after Epiphany"_s);
    EXPECT_EQ(lang::readings_title(DayName{NameKind::proper, 10}, u"성령강림절 후 고유 10"_s),
              u"Proper 10"_s);
    // A key without a name keeps the file's title with its book names in English.
    EXPECT_EQ(lang::readings_title(DayName{NameKind::ot_misc, 0}, u"이사야 읽기"_s), u"Isaiah 읽기"_s);
}

// Every name the panel shows for any day of five years is English in English mode.
TEST_F(LangTermsTest, NoHangulInEnglishOnAnyDayOf2026To2030) {
    // The sweep runs on the program's data files, not on fixtures, so an edit to either file can
    // make this test fail.
    harnoly::denom::load(std::filesystem::path(HARNOLY_DATA_DIR) / "denom.json");
    harnoly::lectionary::set_file(std::filesystem::path(HARNOLY_DATA_DIR) / "lectionary.json");
    switch_to_english();
    // Both ends are included, which makes 1826 days: five years of 365 plus the leap day of 2028.
    for (harnoly::Date d = harnoly::date::make(2026, 1, 1); d <= harnoly::date::make(2030, 12, 31);
         d = harnoly::date::add_days(d, 1)) {
        const harnoly::ui::DaySummary day = harnoly::ui::summarize_day(d, true);
        const QStringList shown{
            day.heading,    day.season, day.color_name, day.special, day.observances.join(u' '),
            day.lect_title, day.ot,     day.psalm,      day.epistle, day.gospel};
        for (const QString& text : shown) {
            // ASSERT ends the test at the first bad day; otherwise one untranslated term could be
            // reported for hundreds of dates.
            ASSERT_FALSE(has_hangul(text)) << harnoly::date::date_key(d) << ": " << text.toStdString();
        }
        // The "no_lect" text is itself English here, so the Hangul check would let a day without
        // readings pass.
        ASSERT_NE(day.lect_title, lang::t(u"no_lect"_s)) << harnoly::date::date_key(d);
    }
}

}  // namespace
