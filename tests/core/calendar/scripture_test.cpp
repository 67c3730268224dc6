// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/calendar/scripture.hpp"

#include "core/calendar/bible_books.hpp"
#include "core/calendar/day_names.hpp"
#include "core/calendar/denom.hpp"
#include "core/calendar/lectionary.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace harnoly::scripture {
namespace {

using date::make;
using ::testing::HasSubstr;

// Finds a book by its exact English name in the table, so that the expectations here don't depend
// on fixed numbers. The names are those of the table, hence "Psalm" and not "Psalms". An unknown
// name records a failure and returns -1, because the fatal ASSERT macros can't be used in a
// function that returns a value.
int book(std::string_view english) {
    for (std::size_t i = 0; i < bible::kBooks.size(); ++i) {
        if (bible::kBooks[i].en == english)
            return static_cast<int>(i);
    }
    ADD_FAILURE() << "no book " << english;
    return -1;
}

// A reference without a verse keeps nullopt as its verse, which is not the same as verse 1. Outer
// spaces, lower case, a dot after the short form and a missing space before the chapter make no
// difference to the result.
TEST(ParseReference, KoreanAndEnglishNamesAndShortForms) {
    struct Case {
        const char* text;
        Reference expected;
    };
    // Naming Case in each element lets the braces become an initializer_list, which stays alive
    // until the loop ends.
    for (const Case& c : {
             Case{"요한복음 3", {book("John"), 3, std::nullopt}},
             Case{"요 3:16", {book("John"), 3, 16}},
             Case{"요3:16", {book("John"), 3, 16}},
             Case{"John 3:16", {book("John"), 3, 16}},
             Case{"  john 3:16 ", {book("John"), 3, 16}},
             Case{"Jn. 3:16", {book("John"), 3, 16}},
             Case{"1 John 4:8", {book("1 John"), 4, 8}},
             Case{"요일 4:8", {book("1 John"), 4, 8}},
             Case{"Ps 23", {book("Psalm"), 23, std::nullopt}},
             Case{"시편 23", {book("Psalm"), 23, std::nullopt}},
             Case{"시 23:1", {book("Psalm"), 23, 1}},
             Case{"예레미야애가 3:22", {book("Lamentations"), 3, 22}},
             Case{"Song of Songs 2", {book("Song of Songs"), 2, std::nullopt}},
             Case{"고전 13", {book("1 Corinthians"), 13, std::nullopt}},
         }) {
        EXPECT_EQ(parse_reference(c.text), c.expected) << c.text;
    }
}

// The messages are matched as substrings, so most cases fix only the part that matters. Once the
// book is known, the message names it by its English table name, whatever was typed: "Ps 23:" is
// reported as "after Psalm".
TEST(ParseReference, SaysWhatWasNotUnderstood) {
    struct Case {
        const char* text;
        const char* message;
    };
    for (const Case& c : {
             Case{"요한 3:16", "unknown book \"요한\""},
             Case{"Johnny 3", "unknown book \"Johnny\""},
             Case{"", "unknown book"},
             Case{"John", "expected CHAPTER or CHAPTER:VERSE after John, got \"\""},
             Case{"John three", "after John, got \"three\""},
             Case{"John 3:16:2", "after John, got \"3:16:2\""},
             Case{"John 0", "after John"},
             Case{"Ps 23:", "after Psalm"},
         }) {
        try {
            parse_reference(c.text);
            // Reached only when the text was accepted. An exception of another type would pass the
            // catch below and fail the test as a whole.
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const std::invalid_argument& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message)) << c.text;
        }
    }
}

TEST(ParseReading, TheFormsTheLectionaryWrites) {
    const int john = book("John"), psalm = book("Psalm"), song = book("Song of Songs"),
              romans = book("Romans");
    struct Case {
        const char* text;
        std::vector<Passage> expected;
    };
    // A semicolon starts a new chapter or a new book, while a comma stays in the chapter: "8:(1,
    // 6, 10-11), 22-30" gives four passages, all in chapter 8. Parentheses don't change the
    // verses, and a letter after a verse is dropped, so 3:22b starts at 22. A chapter alone runs
    // from verse 1 to kWholeChapter.
    for (const Case& c : {
             Case{"요한복음 3:1-17", {{john, 3, 1, 3, 17}}},
             Case{"시편 23", {{psalm, 23, 1, 23, kWholeChapter}}},
             Case{"시편 45:10-17; 아가 2:8-13", {{psalm, 45, 10, 45, 17}, {song, 2, 8, 2, 13}}},
             Case{"요한복음 1:(1-9), 10-18", {{john, 1, 1, 1, 9}, {john, 1, 10, 1, 18}}},
             Case{"로마서 1:16-17; 3:22b-28, (29-31)",
                  {{romans, 1, 16, 1, 17}, {romans, 3, 22, 3, 28}, {romans, 3, 29, 3, 31}}},
             Case{"요한복음 15:26-27; 16:4b-15", {{john, 15, 26, 15, 27}, {john, 16, 4, 16, 15}}},
             Case{"누가복음 22:14-23:56", {{book("Luke"), 22, 14, 23, 56}}},
             Case{"열왕기상 8:(1, 6, 10-11), 22-30",
                  {{book("1 Kings"), 8, 1, 8, 1},
                   {book("1 Kings"), 8, 6, 8, 6},
                   {book("1 Kings"), 8, 10, 8, 11},
                   {book("1 Kings"), 8, 22, 8, 30}}},
         }) {
        EXPECT_EQ(parse_reading(c.text), c.expected) << c.text;
    }
    // An unknown book, a chapter or verse that is no number, and a book with no chapter each
    // throw, so a reading is not accepted in part.
    for (const char* bad : {"외경 1:1", "요한복음 x:1", "요한복음 3:1-y", "요한복음"}) {
        EXPECT_THROW(parse_reading(bad), std::invalid_argument) << bad;
    }
}

// Every reading of the shipped file can be read.
TEST(ParseReading, EveryReadingOfTheShippedLectionary) {
    std::ifstream in(std::filesystem::path(HARNOLY_DATA_DIR) / "lectionary.json");
    const auto data = nlohmann::json::parse(in);
    for (const auto& [letter, year] : data.items()) {
        for (const auto& [key, entry] : year.items()) {
            for (const char* field : {"ot", "psalm", "epistle", "gospel"}) {
                // Both at() and get() throw when a field is absent or is not a string, so each
                // entry must carry all four fields as text.
                const std::string reading = entry.at(field).get<std::string>();
                // The inner check catches a reading that parses without an error but yields no
                // passage, which the loop below would pass over in silence.
                EXPECT_NO_THROW(EXPECT_FALSE(parse_reading(reading).empty()))
                    << letter << "/" << key << ": " << reading;
                // The chapter table agrees with every chapter the lectionary reads.
                for (const Passage& p : parse_reading(reading)) {
                    // The chapter counts are looked up with the book's position, so that table
                    // must keep the same order as the books. at() throws for a position outside
                    // it.
                    EXPECT_LE(p.to_chapter, bible::kChapterCounts.at(static_cast<std::size_t>(p.book)))
                        << letter << "/" << key << ": " << reading;
                }
            }
        }
    }
}

// Existence is checked apart from parsing: "요 99:1" is read without complaint and only
// require_in_canon turns it down. Chapters are held against the book's own count, and the verse
// error names 176, the length of Psalm 119, so 119:176 passes and 119:177 does not.
TEST(RequireInCanon, ChaptersAndVersesThatDoNotExist) {
    struct Case {
        const char* text;
        const char* error;  // empty when the reference exists
    };
    for (const Case& c : {
             Case{"요 21:25", ""},
             Case{"Ps 150", ""},
             Case{"Ps 119:176", ""},
             Case{"Jude 1", ""},
             Case{"요 99:1", "John 99:1: John has 21 chapters"},
             Case{"Ps 151", "Psalm 151: Psalm has 150 chapters"},
             Case{"유 2", "Jude 2: Jude has 1 chapter"},
             Case{"말 5:1", "Malachi 5:1: Malachi has 4 chapters"},
             Case{"Ps 119:177", "Psalm 119:177: no chapter has more than 176 verses"},
         }) {
        const Reference ref = parse_reference(c.text);
        if (std::string_view(c.error).empty()) {
            EXPECT_NO_THROW(require_in_canon(ref)) << c.text;
            continue;
        }
        // The type is out_of_range here, not the invalid_argument of a text that can't be read,
        // and the whole message must match, down to the singular in "1 chapter".
        try {
            require_in_canon(ref);
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
}

TEST(Contains, ChapterTouchesAndVerseInsideARange) {
    // Verses must be compared together with their chapter: 23:1 lies inside 22:14-23:56 although 1
    // is less than 14.
    const std::vector<Passage> crossing = parse_reading("누가복음 22:14-23:56");
    const int luke = book("Luke");
    EXPECT_TRUE(contains(crossing, {luke, 22, std::nullopt}));
    EXPECT_TRUE(contains(crossing, {luke, 23, std::nullopt}));
    EXPECT_FALSE(contains(crossing, {luke, 21, std::nullopt}));
    EXPECT_TRUE(contains(crossing, {luke, 22, 14}));
    EXPECT_FALSE(contains(crossing, {luke, 22, 13}));
    EXPECT_TRUE(contains(crossing, {luke, 23, 1}));
    EXPECT_FALSE(contains(crossing, {luke, 23, 57}));
    EXPECT_FALSE(contains(crossing, {book("John"), 22, 20}));
    // A whole chapter holds each of its verses, so kWholeChapter has to compare as at least as
    // large as a real verse number.
    EXPECT_TRUE(contains(parse_reading("시편 23"), {book("Psalm"), 23, 6}));
}

// John 3:16 is read on the second Sunday in Lent of year A, the fourth of
// year B and Trinity Sunday of year B.
TEST(FindReadings, KnownSundaysInBothLanguages) {
    // The search takes neither file as an argument, so both must be set before the first call.
    // Each test that searches does this itself and can run alone.
    denom::load(std::filesystem::path(HARNOLY_DATA_DIR) / "denom.json");
    lectionary::set_file(std::filesystem::path(HARNOLY_DATA_DIR) / "lectionary.json");
    for (const char* query : {"John 3:16", "요 3:16", "요한복음 3:16"}) {
        // The bounds are calendar years, both included, and the hits come in date order. The three
        // spellings must lead to the same three hits.
        const std::vector<Hit> hits = find_readings(parse_reference(query), 2026, 2027);
        ASSERT_EQ(hits.size(), 3u) << query;
        EXPECT_EQ(hits[0].date, make(2026, 3, 1));
        EXPECT_EQ(names::name_text(hits[0].name, names::Lang::en), "2nd Sunday of Lent");
        EXPECT_EQ(hits[0].field, "gospel");
        // A hit carries the full text of its field, not only the part that matched, so the passage
        // from Matthew stays in it.
        EXPECT_EQ(hits[0].reading, "요한복음 3:1-17; 마태복음 17:1-9");
        EXPECT_EQ(hits[1].date, make(2027, 3, 7));
        EXPECT_EQ(names::name_text(hits[1].name, names::Lang::ko), "사순절 4주일");
        EXPECT_EQ(hits[2].date, make(2027, 5, 23));
        EXPECT_EQ(names::name_text(hits[2].name, names::Lang::en), "Trinity Sunday");
    }
    // A chapter finds every reading that touches it; Psalm 23 is read on the
    // fourth Sunday in Lent and the fourth of Easter in year A.
    const std::vector<Hit> psalm = find_readings(parse_reference("Ps 23"), 2026, 2026);
    // Only the first two dates are fixed; later hits in the year are allowed, but they too must
    // come from the psalm field.
    ASSERT_GE(psalm.size(), 2u);
    EXPECT_EQ(psalm[0].date, make(2026, 3, 15));
    EXPECT_EQ(psalm[1].date, make(2026, 4, 26));
    for (const Hit& hit : psalm)
        EXPECT_EQ(hit.field, "psalm");
}

// The English window shows the readings with English book names; read back,
// they are the same passages.
TEST(ParseReading, EnglishBookNamesAsTheWindowShowsThem) {
    for (const auto& [english, korean] : std::vector<std::pair<const char*, const char*>>{
             {"John 9:1-41", "요한복음 9:1-41"},
             {"Psalm 118:1-2, 14-24", "시편 118:1-2, 14-24"},
             {"Acts 10:34-43; Jeremiah 31:1-6", "사도행전 10:34-43; 예레미야 31:1-6"},
             {"1 Samuel 16:1-13", "사무엘상 16:1-13"},
         }) {
        EXPECT_EQ(parse_reading(english), parse_reading(korean)) << english;
        // Translating the Korean text must change the book names and leave chapters, commas and
        // semicolons with the same meaning, including after a second book in the same reading.
        EXPECT_EQ(parse_reading(bible::english_book_names(korean)), parse_reading(korean)) << korean;
    }
}

// Two readings overlap when they share a verse, across chapters too.
TEST(Overlaps, SharedVersesOnly) {
    struct Case {
        const char* a;
        const char* b;
        bool shared;
    };
    // Both ends of a range belong to it: 9:2-7 shares verse 7 with 9:7, while 8:1-9:1 stops one
    // verse short of it. With several passages in a reading, one common verse in one pair is
    // enough, and equal numbers in different books share nothing.
    const std::vector<Case> cases{
        {"이사야 9:2-7", "이사야 9:1-4", true},
        {"이사야 9:2-7", "이사야 9:7", true},
        {"이사야 9:2-7", "이사야 9:8-10", false},
        {"이사야 9:2-7", "이사야 8:1-9:1", false},
        {"이사야 9:2-7", "이사야 8:20-9:2", true},
        {"시편 23", "시편 23:4", true},
        {"시편 23", "시편 24", false},
        {"요한복음 3:1-17; 마태복음 17:1-9", "마태복음 17:9-13", true},
        {"이사야 9:2-7", "요한복음 9:2-7", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(overlaps(parse_reading(c.a), parse_reading(c.b)), c.shared) << c.a << " / " << c.b;
        // The order of the two readings must not matter, so each pair is checked both ways.
        EXPECT_EQ(overlaps(parse_reading(c.b), parse_reading(c.a)), c.shared) << c.b << " / " << c.a;
    }
}

// Christmas Day's first reading comes back every year, and the days reading
// John 3:16 are those find_readings names.
TEST(FindPassages, SameReadingOnOtherDays) {
    denom::load(std::filesystem::path(HARNOLY_DATA_DIR) / "denom.json");
    lectionary::set_file(std::filesystem::path(HARNOLY_DATA_DIR) / "lectionary.json");
    std::vector<Date> christmas_days;
    // The same passage may be read on other days or in another field, so the hits are narrowed to
    // the Old Testament reading on 25 December before they are compared.
    for (const Hit& hit : find_passages(parse_reading("이사야 9:2-7"), 2025, 2027)) {
        if (hit.field == "ot" && date::month_of(hit.date) == 12 && date::day_of(hit.date) == 25)
            christmas_days.push_back(hit.date);
    }
    EXPECT_EQ(christmas_days,
              (std::vector<Date>{make(2025, 12, 25), make(2026, 12, 25), make(2027, 12, 25)}));
    // A one-verse passage and the reference to that verse must find the same dates. Comparing the
    // lists directly also checks their order and repeated dates.
    std::vector<Date> by_passage, by_reference;
    for (const Hit& hit : find_passages(parse_reading("요한복음 3:16"), 2026, 2027))
        by_passage.push_back(hit.date);
    for (const Hit& hit : find_readings(parse_reference("요 3:16"), 2026, 2027))
        by_reference.push_back(hit.date);
    EXPECT_EQ(by_passage, by_reference);
}

}  // namespace
}  // namespace harnoly::scripture
