/*
 * Checks how Korean church terms are turned into English: seasons, special days, colours, Bible
 * readings and lectionary titles. Each function gives its input back in Korean mode and translates
 * only once English is on, so most tests switch the language first and then run a table of Korean
 * and English pairs. Shapes a function does not know must come back in Korean instead of half
 * translated or empty. The last test runs the real lectionary through the same functions and looks
 * for Hangul left in the result.
 */
#include "ui/lang_terms.hpp"

#include "lang_fixture.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace lang = harnoly::lang;
using harnoly::test::LangTest;
using namespace Qt::StringLiterals;

namespace {

// One row of a table: the input and the exact text expected in English mode.
struct Rendering {
    QString korean;
    QString english;
};

// The fixed special names, shared by tr_special and tr_lect_title.
const std::vector<Rendering>& special_names() {
    // Built on the first call and then shared. Callers that add rows work on a copy.
    static const std::vector<Rendering> names{
        {u"성탄절"_s, u"Christmas Day"_s},
        {u"주현절"_s, u"Epiphany"_s},
        {u"주님의 세례 주일"_s, u"Baptism of the Lord"_s},
        {u"주님의 산상 변모 주일"_s, u"Transfiguration Sunday"_s},
        {u"재의 수요일"_s, u"Ash Wednesday"_s},
        {u"종려주일 (고난주일)"_s, u"Palm/Passion Sunday"_s},
        {u"세족 목요일"_s, u"Maundy Thursday"_s},
        {u"성 금요일"_s, u"Good Friday"_s},
        {u"성 토요일"_s, u"Holy Saturday"_s},
        {u"부활주일"_s, u"Easter Sunday"_s},
        {u"주님의 승천일"_s, u"Ascension Day"_s},
        {u"성령강림주일"_s, u"Pentecost Sunday"_s},
        {u"삼위일체 주일"_s, u"Trinity Sunday"_s},
        {u"왕이신 그리스도 주일"_s, u"Christ the King Sunday"_s},
        {u"맥추감사주일"_s, u"First Fruits Thanksgiving"_s},
        {u"추수감사주일"_s, u"Harvest Thanksgiving Sunday"_s},
        {u"종교개혁기념주일"_s, u"Reformation Sunday"_s},
        {u"순교자기념주일"_s, u"Martyrs' Sunday"_s},
        {u"신사참배거부기념주일"_s, u"Anti-Shrine Worship Sunday"_s},
        {u"생태주일"_s, u"Earth Care Sunday"_s},
        {u"창립기념주일"_s, u"Foundation Sunday"_s},
    };
    return names;
}

// Covers the composed syllables (AC00 to D7A3), the Jamo (1100 to 11FF) and the compatibility Jamo
// (3130 to 318F). All three lie in the basic plane, so looking at single UTF-16 units is enough.
bool has_hangul(const QString& text) {
    return std::ranges::any_of(text, [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0xAC00 && u <= 0xD7A3) || (u >= 0x1100 && u <= 0x11FF) || (u >= 0x3130 && u <= 0x318F);
    });
}

using LangTermsTest = LangTest;

TEST_F(LangTermsTest, KoreanModeReturnsEveryInputUnchanged) {
    // Each text goes through each function, also those it was not meant for, because Korean mode
    // has to pass anything through. The empty text and the lone dash are among them.
    const QStringList inputs{u"부활주일"_s,       u"대림절 2주"_s, u"성령강림절 후"_s, u"사순절"_s,
                             u"대림절 셋째 주일"_s, u"흰색/금색"_s, u"이사야 9:2-7"_s,  u"성령강림절 후 고유 10"_s,
                             u""_s,               u"-"_s};
    for (const QString& text : inputs) {
        EXPECT_EQ(lang::tr_season(text), text);
        EXPECT_EQ(lang::tr_special(text), text);
        EXPECT_EQ(lang::tr_color(text), text);
        EXPECT_EQ(lang::tr_reading(text), text);
        EXPECT_EQ(lang::tr_lect_title(text), text);
    }
    // No value stays no value and does not become an empty string.
    EXPECT_EQ(lang::tr_special(std::nullopt), std::nullopt);
}

// Here English is on, so the empty inputs do reach the translating side, unlike in the test above.
TEST_F(LangTermsTest, EmptyTextAndNoValueComeBackUnchangedInEnglish) {
    switch_to_english();
    EXPECT_EQ(lang::tr_season(""), "");
    EXPECT_EQ(lang::tr_special(QString()), QString());
    EXPECT_EQ(lang::tr_special(std::nullopt), std::nullopt);
    EXPECT_EQ(lang::tr_color(""), "");
    EXPECT_EQ(lang::tr_reading(""), "");
    EXPECT_EQ(lang::tr_lect_title(""), "");
}

TEST_F(LangTermsTest, TrSeasonRendersFixedSeasonsAndNumberedWeeks) {
    switch_to_english();
    // A bare name and the same name with a week number differ: "성령강림절 후" is Ordinary Time, but
    // "성령강림절 후 12주" is Pentecost Week 12. The numbered shape must stand at the start of the text,
    // with one space before the digits, so "올해 대림절 2주" and the row with two spaces stay as they
    // are.
    const std::vector<Rendering> cases{
        {u"성탄절기"_s, u"Christmas Season"_s},
        {u"주현절 후"_s, u"Epiphany Season"_s},
        {u"고난주간"_s, u"Holy Week"_s},
        {u"부활절"_s, u"Easter"_s},
        {u"부활절기"_s, u"Easter Season"_s},
        {u"성령강림절"_s, u"Pentecost"_s},
        {u"성령강림절 후"_s, u"Ordinary Time"_s},
        {u"보통기간"_s, u"Ordinary Time"_s},
        {u"사순절"_s, u"Lent"_s},
        {u"주현절"_s, u"Epiphany"_s},
        {u"대림절 2주"_s, u"Advent Week 2"_s},
        {u"사순절 5주"_s, u"Lent Week 5"_s},
        {u"부활절 후 6주"_s, u"Easter Week 6"_s},
        {u"주현절 후 3주"_s, u"Epiphany Week 3"_s},
        {u"성령강림절 후 12주"_s, u"Pentecost Week 12"_s},
        {u"성령강림절 후 27주"_s, u"Pentecost Week 27"_s},
        // What follows a match is ignored; digits are copied as written.
        {u"대림절 1주일"_s, u"Advent Week 1"_s},
        {u"사순절 03주"_s, u"Lent Week 03"_s},
        // Unknown shapes stay Korean.
        {u"대림절"_s, u"대림절"_s},
        {u"대림절 둘째주"_s, u"대림절 둘째주"_s},
        {u"올해 대림절 2주"_s, u"올해 대림절 2주"_s},
        {u"대림절 \u0662주"_s, u"대림절 \u0662주"_s},  // an Arabic-Indic digit is no decimal digit here
        {u"대림절  2주"_s, u"대림절  2주"_s},
    };
    for (const Rendering& c : cases) EXPECT_EQ(lang::tr_season(c.korean), c.english) << c.korean.toStdString();
}

TEST_F(LangTermsTest, TrSpecialRendersFixedNamesAndNumberedSundays) {
    switch_to_english();
    // A copy, so the rows added below do not end up in the shared list.
    std::vector<Rendering> cases = special_names();
    // Advent is counted with words and Lent with digits. Digits become a number here, so "03"
    // gives 3rd, while tr_season copies "03" as written. The eleven-digit row does not fit a
    // 32-bit int and has to come back unchanged instead of failing.
    cases.insert(cases.end(), {
        {u"대림절 첫째 주일"_s, u"1st Sunday of Advent"_s},
        {u"대림절 둘째 주일"_s, u"2nd Sunday of Advent"_s},
        {u"대림절 셋째 주일"_s, u"3rd Sunday of Advent"_s},
        {u"대림절 넷째 주일"_s, u"4th Sunday of Advent"_s},
        {u"사순절 1주일"_s, u"1st Sunday of Lent"_s},
        {u"부활절 후 7주일"_s, u"7th Sunday of Easter"_s},
        {u"성탄절 후 2주일"_s, u"2nd Sunday after Christmas"_s},
        // Digits are read as a number; above twelve the ordinal is built.
        {u"사순절 03주일"_s, u"3rd Sunday of Lent"_s},
        {u"사순절 13주일"_s, u"13th Sunday of Lent"_s},
        {u"대림절 셋째 주일 (자선)"_s, u"3rd Sunday of Advent"_s},
        // Unknown shapes stay Korean.
        {u"대림절 다섯째 주일"_s, u"대림절 다섯째 주일"_s},
        {u"사순절 주일"_s, u"사순절 주일"_s},
        {u"사순절 99999999999주일"_s, u"사순절 99999999999주일"_s},
        {u"교회 창립 50주년"_s, u"교회 창립 50주년"_s},
    });
    for (const Rendering& c : cases) {
        // The function returns an optional, so the expected text is wrapped to compare like with
        // like.
        EXPECT_EQ(lang::tr_special(c.korean), std::optional(c.english)) << c.korean.toStdString();
    }
}

// Needs no language fixture, as the result depends on the number alone. 12 is the last value from
// the table, 13 and 100 are built by adding "th", and so is 0, which lies below the table.
TEST(OrdinalTest, OrdRendersOneToTwelveFromTheTableAndBuildsTheRest) {
    const std::vector<std::pair<int, QString>> cases{
        {1, u"1st"_s},   {2, u"2nd"_s},   {3, u"3rd"_s},   {4, u"4th"_s},     {5, u"5th"_s},
        {6, u"6th"_s},   {7, u"7th"_s},   {8, u"8th"_s},   {9, u"9th"_s},     {10, u"10th"_s},
        {11, u"11th"_s}, {12, u"12th"_s}, {13, u"13th"_s}, {100, u"100th"_s}, {0, u"0th"_s},
    };
    for (const auto& [n, english] : cases) EXPECT_EQ(lang::_ord(n), english) << n;
}

TEST_F(LangTermsTest, TrColorRendersTheSevenColourNames) {
    switch_to_english();
    // Colours are matched as a whole: "흰색/금색" has its own rendering, and "흰색 " with a blank at the
    // end is not recognised. The unlisted "분홍색" stays Korean.
    const std::vector<Rendering> cases{
        {u"보라색"_s, u"Purple"_s},         {u"흰색"_s, u"White"_s}, {u"흰색/금색"_s, u"White/Gold"_s},
        {u"붉은색"_s, u"Red"_s},            {u"녹색"_s, u"Green"_s}, {u"짙은 보라"_s, u"Dark Purple"_s},
        {u"적자색"_s, u"Dark Red"_s},       {u"분홍색"_s, u"분홍색"_s}, {u"흰색 "_s, u"흰색 "_s},
    };
    for (const Rendering& c : cases) EXPECT_EQ(lang::tr_color(c.korean), c.english) << c.korean.toStdString();
}

TEST_F(LangTermsTest, TrReadingReplacesBookNamesAndLeavesTheRest) {
    switch_to_english();
    // Only the book names are replaced, wherever they stand and as often as they occur; numbers,
    // punctuation and words such as "또는" are left. The first two rows are a trap: "예레미야" is the
    // start of "예레미야애가", so replacing the short name first would spoil Lamentations.
    const std::vector<Rendering> cases{
        {u"예레미야애가 3:22-33"_s, u"Lamentations 3:22-33"_s},
        {u"예레미야 31:7-9"_s, u"Jeremiah 31:7-9"_s},
        {u"시편 23"_s, u"Psalm 23"_s},
        {u"이사야 9:2-7; 요한복음 1:1-14"_s, u"Isaiah 9:2-7; John 1:1-14"_s},
        {u"누가복음 2:1-14, (15-20)"_s, u"Luke 2:1-14, (15-20)"_s},
        {u"요한일서 3:1-7"_s, u"1 John 3:1-7"_s},
        {u"데살로니가전서 5:16-24"_s, u"1 Thessalonians 5:16-24"_s},
        {u"아가 2:8-13"_s, u"Song of Songs 2:8-13"_s},
        {u"시편 23 또는 시편 100"_s, u"Psalm 23 또는 Psalm 100"_s},
        {u"-"_s, u"-"_s},
        {u"외경 읽기"_s, u"외경 읽기"_s},
    };
    for (const Rendering& c : cases) EXPECT_EQ(lang::tr_reading(c.korean), c.english) << c.korean.toStdString();
}

TEST_F(LangTermsTest, EveryBookNameRendersAsItsOwnEnglishName) {
    switch_to_english();
    // The 66 books of the Protestant Bible.
    ASSERT_EQ(lang::_BIBLE_BOOKS.size(), 66u);
    for (std::size_t i = 0; i < lang::_BIBLE_BOOKS.size(); ++i) {
        const auto& [korean, english] = lang::_BIBLE_BOOKS[i];
        // The first entry has none before it to compare with.
        if (i > 0) {
            // The order of the table matters, because a short name can be part of a longer one.
            // Names of the same length may stand in either order.
            EXPECT_GE(lang::_BIBLE_BOOKS[i - 1].first.size(), korean.size()) << "longest name first";
        }
        EXPECT_FALSE(has_hangul(english)) << english.toStdString();
        // Fails if an earlier entry replaces part of this name, which the order by length is there
        // to prevent.
        EXPECT_EQ(lang::tr_reading(korean + u" 1:1"_s), english + u" 1:1"_s) << korean.toStdString();
    }
}

// Six seasons times ten ordinals make the sixty prefixes.
TEST_F(LangTermsTest, TrLectTitleRendersAllSixtySeasonOrdinalPrefixes) {
    switch_to_english();
    struct Season {
        QString korean, english, preposition;
    };
    // The preposition depends on the season: Sundays of Advent, Lent and Easter, but after
    // Christmas, Epiphany and Pentecost. Easter takes "of" although its Korean name has the same
    // "후" as the other three.
    const std::vector<Season> seasons{
        {u"대림절"_s, u"Advent"_s, u"of"_s},           {u"사순절"_s, u"Lent"_s, u"of"_s},
        {u"부활절 후"_s, u"Easter"_s, u"of"_s},        {u"성탄절 후"_s, u"Christmas"_s, u"after"_s},
        {u"주현절 후"_s, u"Epiphany"_s, u"after"_s},   {u"성령강림절 후"_s, u"Pentecost"_s, u"after"_s},
    };
    const std::vector<Rendering> ordinals{
        {u"첫째"_s, u"1st"_s},   {u"둘째"_s, u"2nd"_s},   {u"셋째"_s, u"3rd"_s}, {u"넷째"_s, u"4th"_s},
        {u"다섯째"_s, u"5th"_s}, {u"여섯째"_s, u"6th"_s}, {u"일곱째"_s, u"7th"_s}, {u"여덟째"_s, u"8th"_s},
        {u"아홉째"_s, u"9th"_s}, {u"열째"_s, u"10th"_s},
    };
    for (const Season& season : seasons) {
        for (const Rendering& ordinal : ordinals) {
            // For example "대림절", "첫째" and "주일" make "대림절 첫째 주일", expected as "1st Sunday of
            // Advent".
            const QString title = season.korean + u' ' + ordinal.korean + u" 주일"_s;
            const QString english = ordinal.english + u" Sunday "_s + season.preposition + u' ' + season.english;
            EXPECT_EQ(lang::tr_lect_title(title), english) << title.toStdString();
            // Text after the prefix is kept, with the gap before it cut to one space and the
            // blanks at the end dropped. The book name in it stays Korean, since a title whose
            // prefix was recognised is not searched for books.
            EXPECT_EQ(lang::tr_lect_title(title + u"   (이사야)  "_s), english + u" (이사야)"_s) << title.toStdString();
        }
    }
}

TEST_F(LangTermsTest, TrLectTitleEdgeCases) {
    switch_to_english();
    std::vector<Rendering> cases = special_names();
    // The rows come in pairs around each rule. After a known prefix "이사야" stays, but after "첫째주일",
    // which is no prefix for want of a space, the same word becomes Isaiah. Proper numbers are
    // copied as written, so "03" stays "03", and a Proper without digits is left in Korean.
    cases.insert(cases.end(), {
        {u"대림절 첫째 주일"_s, u"1st Sunday of Advent"_s},
        {u"주현절 후 열째 주일"_s, u"10th Sunday after Epiphany"_s},
        {u"대림절 첫째 주일   "_s, u"1st Sunday of Advent"_s},
        {u"대림절 첫째 주일 이사야"_s, u"1st Sunday of Advent 이사야"_s},
        {u"대림절 첫째 주일     이사야"_s, u"1st Sunday of Advent 이사야"_s},
        // No known ordinal word, or no space before 주일: only book names change.
        {u"대림절 열한째 주일"_s, u"대림절 열한째 주일"_s},
        {u"대림절 첫째주일"_s, u"대림절 첫째주일"_s},
        {u"사순절 첫째주일 이사야"_s, u"사순절 첫째주일 Isaiah"_s},
        // The numbered Sundays after Pentecost.
        {u"성령강림절 후 고유 10"_s, u"Proper 10"_s},
        {u"성령강림절 후 고유 3"_s, u"Proper 3"_s},
        {u"성령강림절 후 고유 03"_s, u"Proper 03"_s},
        {u"성령강림절 후 고유 29  (추수감사)"_s, u"Proper 29 (추수감사)"_s},
        {u"성령강림절 후 고유"_s, u"성령강림절 후 고유"_s},
        {u"성령강림절 후 고유 열"_s, u"성령강림절 후 고유 열"_s},
    });
    for (const Rendering& c : cases) EXPECT_EQ(lang::tr_lect_title(c.korean), c.english) << c.korean.toStdString();
}

TEST_F(LangTermsTest, TheRealLectionaryRendersWithoutHangulInEnglish) {
    const std::filesystem::path path = HARNOLY_DATA_DIR "/lectionary.json";
    // Without the data file the test is skipped and not failed.
    if (!std::filesystem::exists(path)) GTEST_SKIP() << path << " is not there yet";
    std::ifstream in(path);
    const auto data = nlohmann::ordered_json::parse(in);
    switch_to_english();
    int rendered = 0;
    for (const auto& [year, entries] : data.items()) {
        for (const auto& [key, entry] : entries.items()) {
            for (const auto& [member, value] : entry.items()) {
                // get<std::string> throws on any other type, and it runs before the member name is
                // looked at, so the members skipped below have to be strings too.
                const QString korean = QString::fromStdString(value.get<std::string>());
                QString english;
                // Titles and readings go through different functions, as in the tables above. A
                // reading holding a word without a rendering, such as "또는", would be reported
                // below.
                if (member == "title") {
                    english = lang::tr_lect_title(korean);
                } else if (member == "ot" || member == "psalm" || member == "epistle" || member == "gospel") {
                    english = lang::tr_reading(korean);
                } else {
                    continue;
                }
                // Counts only the texts that were checked, not the members passed over.
                ++rendered;
                // The message gives year, entry and member with both texts, so the place in the
                // data can be found without running the test again.
                EXPECT_FALSE(has_hangul(english)) << year << "/" << key << "/" << member << ": "
                                                  << korean.toStdString() << " -> " << english.toStdString();
            }
        }
    }
    // Without this, a file with other member names or no entries would pass with nothing checked.
    EXPECT_GT(rendered, 0) << "the file holds no titles or readings";
}

}  // namespace
