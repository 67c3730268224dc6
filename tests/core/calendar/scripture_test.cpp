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

int book(std::string_view english) {
    for (std::size_t i = 0; i < bible::kBooks.size(); ++i) {
        if (bible::kBooks[i].en == english)
            return static_cast<int>(i);
    }
    ADD_FAILURE() << "no book " << english;
    return -1;
}

TEST(ParseReference, KoreanAndEnglishNamesAndShortForms) {
    struct Case {
        const char* text;
        Reference expected;
    };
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
                const std::string reading = entry.at(field).get<std::string>();
                EXPECT_NO_THROW(EXPECT_FALSE(parse_reading(reading).empty()))
                    << letter << "/" << key << ": " << reading;
                // The chapter table agrees with every chapter the lectionary reads.
                for (const Passage& p : parse_reading(reading)) {
                    EXPECT_LE(p.to_chapter, bible::kChapterCounts.at(static_cast<std::size_t>(p.book)))
                        << letter << "/" << key << ": " << reading;
                }
            }
        }
    }
}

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
        try {
            require_in_canon(ref);
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
}

TEST(Contains, ChapterTouchesAndVerseInsideARange) {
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
    EXPECT_TRUE(contains(parse_reading("시편 23"), {book("Psalm"), 23, 6}));
}

// John 3:16 is read on the second Sunday in Lent of year A, the fourth of
// year B and Trinity Sunday of year B.
TEST(FindReadings, KnownSundaysInBothLanguages) {
    denom::load(std::filesystem::path(HARNOLY_DATA_DIR) / "denom.json");
    lectionary::set_file(std::filesystem::path(HARNOLY_DATA_DIR) / "lectionary.json");
    for (const char* query : {"John 3:16", "요 3:16", "요한복음 3:16"}) {
        const std::vector<Hit> hits = find_readings(parse_reference(query), 2026, 2027);
        ASSERT_EQ(hits.size(), 3u) << query;
        EXPECT_EQ(hits[0].date, make(2026, 3, 1));
        EXPECT_EQ(names::name_text(hits[0].name, names::Lang::en), "2nd Sunday of Lent");
        EXPECT_EQ(hits[0].field, "gospel");
        EXPECT_EQ(hits[0].reading, "요한복음 3:1-17; 마태복음 17:1-9");
        EXPECT_EQ(hits[1].date, make(2027, 3, 7));
        EXPECT_EQ(names::name_text(hits[1].name, names::Lang::ko), "사순절 4주일");
        EXPECT_EQ(hits[2].date, make(2027, 5, 23));
        EXPECT_EQ(names::name_text(hits[2].name, names::Lang::en), "Trinity Sunday");
    }
    // A chapter finds every reading that touches it; Psalm 23 is read on the
    // fourth Sunday in Lent and the fourth of Easter in year A.
    const std::vector<Hit> psalm = find_readings(parse_reference("Ps 23"), 2026, 2026);
    ASSERT_GE(psalm.size(), 2u);
    EXPECT_EQ(psalm[0].date, make(2026, 3, 15));
    EXPECT_EQ(psalm[1].date, make(2026, 4, 26));
    for (const Hit& hit : psalm)
        EXPECT_EQ(hit.field, "psalm");
}

}  // namespace
}  // namespace harnoly::scripture
