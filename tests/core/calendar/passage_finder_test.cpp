// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/calendar/passage_finder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace harnoly::scripture {
namespace {

// Zero-based positions in the order of the Bible's books, as Passage stores them: Psalms, the
// nineteenth book, is 18, and Matthew, the first after the 39 of the Old Testament, is 39. The
// direct Passage comparisons below rest on that order.
constexpr int kGenesis = 0, kPsalms = 18, kIsaiah = 22, kMatthew = 39, kJohn = 42, kRomans = 44,
              k1Corinthians = 45, k1John = 61;

// Joining the passages into one string lets a single comparison check their number, order and
// wording. An empty list gives "", which is what the cases expecting no match compare with.
std::string shown(const std::vector<Passage>& passages) {
    std::string text;
    for (const Passage& p : passages)
        text += (text.empty() ? "" : " | ") + passage_text(p);
    return text;
}

struct FreeTextCase {
    const char* text;
    const char* passages;  // as passage_text writes them, joined by " | "
};

class FindPassages : public ::testing::TestWithParam<FreeTextCase> {};

TEST_P(FindPassages, FindsWhatIsWritten) {
    EXPECT_EQ(shown(find_passages(GetParam().text)), GetParam().passages);
}

INSTANTIATE_TEST_SUITE_P(
    FreeText, FindPassages,
    ::testing::Values(
        // Korean full names and short forms.
        FreeTextCase{"본문: 요한복음 20:11-18", "요한복음 20:11-18"},
        FreeTextCase{"요 20:1-18 말씀으로", "요한복음 20:1-18"}, FreeTextCase{"창 12:1-9", "창세기 12:1-9"},
        FreeTextCase{"요한복음20:1", "요한복음 20:1"}, FreeTextCase{"(롬 8:28)에서", "로마서 8:28"},
        FreeTextCase{"요한일서 4:7-12", "요한일서 4:7-12"}, FreeTextCase{"고전 13:4-7", "고린도전서 13:4-7"},
        // Chapter and verse the Korean way.
        FreeTextCase{"요한복음 20장 11-18절", "요한복음 20:11-18"}, FreeTextCase{"시편 23편", "시편 23"},
        FreeTextCase{"로마서 8장 28절을 읽고", "로마서 8:28"}, FreeTextCase{"이사야 40-41장", "이사야 40-41"},
        // English full names and short forms.
        FreeTextCase{"John 20", "요한복음 20"}, FreeTextCase{"Sermon on John 3:16.", "요한복음 3:16"},
        FreeTextCase{"1 John 4:8", "요한일서 4:8"}, FreeTextCase{"1Cor 13", "고린도전서 13"},
        FreeTextCase{"Gen 1:1-2:3", "창세기 1:1-2:3"}, FreeTextCase{"Ps. 23:1", "시편 23:1"},
        FreeTextCase{"Isaiah 9:2\u20137", "이사야 9:2-7"}, FreeTextCase{"Mt 5:3~12", "마태복음 5:3-12"},
        // Lists and several references.
        FreeTextCase{"창 12:1-9, 15", "창세기 12:1-9 | 창세기 12:15"},
        FreeTextCase{"John 3:16; 4:1-4", "요한복음 3:16 | 요한복음 4:1-4"},
        FreeTextCase{"John 3:16; 1 John 4:8", "요한복음 3:16 | 요한일서 4:8"},
        FreeTextCase{"요 20:1-18과 마 28:1-10을 함께", "요한복음 20:1-18 | 마태복음 28:1-10"},
        FreeTextCase{"John 20, 21", "요한복음 20 | 요한복음 21"},
        FreeTextCase{"Matt 5:3-12a", "마태복음 5:3-12"},
        // A short form alone is a word, not a chapter.
        FreeTextCase{"요일 3", ""}, FreeTextCase{"고전 13 음악회", ""}, FreeTextCase{"Is 6 enough?", ""},
        // Times and dates.
        FreeTextCase{"3:16 PM", ""}, FreeTextCase{"요 3:16 PM에 모입니다", ""}, FreeTextCase{"Jn 3:16pm", ""},
        FreeTextCase{"오후 3:16에 예배", ""}, FreeTextCase{"수 7:30 p.m.", ""},
        FreeTextCase{"주일 11:00 예배", ""}, FreeTextCase{"월요일 3:00", ""}, FreeTextCase{"2025-08-10", ""},
        FreeTextCase{"2025년 8월 10일 요 20:11-18", "요한복음 20:11-18"}, FreeTextCase{"Mark 12/25", ""},
        FreeTextCase{"로마서 8:28, 3:16 PM에 모임", "로마서 8:28"}, FreeTextCase{"John 2025", ""},
        FreeTextCase{"요 3:16시", ""},
        // Books inside words, and chapters or verses a book does not have.
        FreeTextCase{"Johnson 3:16", ""}, FreeTextCase{"오요 3:16", ""}, FreeTextCase{"창세기 51:1", ""},
        FreeTextCase{"요 0:3", ""}, FreeTextCase{"John 3:0", ""}, FreeTextCase{"John 3:5-2", ""},
        FreeTextCase{"", ""}));

// Checks the stored numbers behind the text. The fields are book, first chapter, first verse, last
// chapter and last verse, so a single verse such as Psalm 119:176 ends where it starts.
TEST(FindPassages, KeepsBooksAndVerses) {
    const std::vector<Passage> found = find_passages("롬 5:1-11 and Psalm 119:176");
    ASSERT_EQ(found.size(), 2U);
    EXPECT_EQ(found[0], (Passage{kRomans, 5, 1, 5, 11}));
    EXPECT_EQ(found[1], (Passage{kPsalms, 119, 176, 119, 176}));
}

// A text of many references yields at most the bound, whatever its length.
TEST(FindPassages, TakesAtMostTheBound) {
    std::string text;
    // The remainders keep chapters within 1 to 150, which Psalms has, and verses within 1 to 100;
    // i = 149 writes 시편 150:50. The exact comparison below needs the bound to be no more than the
    // 600 references written here.
    for (int i = 1; i <= 600; ++i)
        text += "시편 " + std::to_string(i % 150 + 1) + ":" + std::to_string(i % 100 + 1) + " ";
    EXPECT_EQ(find_passages(text).size(), kMaxFoundPassages);
}

// Broken UTF-8 and stray bytes around a reference do not hide it or crash.
TEST(FindPassages, ReadsThroughBrokenBytes) {
    // The text opens with two bytes of a three-byte character and ends with a byte that UTF-8 does
    // not use, then a lead byte whose second byte would lie past the end of the string.
    const std::string text = std::string("\xE1\x80") + " 요 20:1 \xFF\xC3";
    EXPECT_EQ(shown(find_passages(text)), "요한복음 20:1");
}

struct BookOrPassageCase {
    const char* text;
    std::optional<Passage> passage;
};

class ParseBookOrPassage : public ::testing::TestWithParam<BookOrPassageCase> {};

// Unlike the search in free text, this takes the text as a whole: trailing words or a second
// passage give nullopt, not the part that could be read.
TEST_P(ParseBookOrPassage, ReadsOneBookOrPassage) {
    EXPECT_EQ(parse_book_or_passage(GetParam().text), GetParam().passage);
}

// A book alone becomes the range from 1:1 to the end of its last chapter, so "로마서" ends at chapter
// 16. The short form "고전" is enough here, though the free-text search passes over "고전 13".
INSTANTIATE_TEST_SUITE_P(
    Series, ParseBookOrPassage,
    ::testing::Values(BookOrPassageCase{"로마서", Passage{kRomans, 1, 1, 16, kWholeChapter}},
                      BookOrPassageCase{" Genesis ", Passage{kGenesis, 1, 1, 50, kWholeChapter}},
                      BookOrPassageCase{"고전", Passage{k1Corinthians, 1, 1, 16, kWholeChapter}},
                      BookOrPassageCase{"Rom 5:1-11", Passage{kRomans, 5, 1, 5, 11}},
                      BookOrPassageCase{"이사야 40-55", Passage{kIsaiah, 40, 1, 55, kWholeChapter}},
                      BookOrPassageCase{"1 John 1-5", Passage{k1John, 1, 1, 5, kWholeChapter}},
                      BookOrPassageCase{"마태복음 5-7장", Passage{kMatthew, 5, 1, 7, kWholeChapter}},
                      BookOrPassageCase{"John 3:16 and more", std::nullopt},
                      BookOrPassageCase{"요 3:16; 4:1", std::nullopt}, BookOrPassageCase{"", std::nullopt},
                      BookOrPassageCase{"Romance", std::nullopt},
                      BookOrPassageCase{"John 22", std::nullopt}));

// A last verse of kWholeChapter leaves the verses out, and the second chapter is written only when
// it differs from the first: 20:1 to whole 20 is "20", to whole 21 is "20-21".
TEST(PassageText, WritesEachForm) {
    EXPECT_EQ(passage_text({kJohn, 20, 11, 20, 18}), "요한복음 20:11-18");
    EXPECT_EQ(passage_text({kJohn, 20, 1, 20, kWholeChapter}), "요한복음 20");
    EXPECT_EQ(passage_text({kJohn, 20, 1, 21, kWholeChapter}), "요한복음 20-21");
    EXPECT_EQ(passage_text({kGenesis, 1, 1, 2, 3}), "창세기 1:1-2:3");
    EXPECT_EQ(passage_text({kJohn, 3, 16, 3, 16}), "요한복음 3:16");
}

}  // namespace
}  // namespace harnoly::scripture
