// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/calendar/lectionary.hpp"
#include "tests/core/calendar/reading_set_printer.hpp"
#include "tests/support/temp_dir.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace harnoly::lectionary {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Checks lookups in the lectionary table, the time at which its file is read, and the wording of
// each refusal. set_file only names the file; the first lookup or listing reads it, and a
// successful read is then held until set_file is called again. A failed read holds nothing, so the
// next call tries again. This state is shared by the process, which is why each test names its own
// file before it looks anything up.
const std::filesystem::path kFixtures = std::filesystem::path(HARNOLY_FIXTURES_DIR) / "lectionary";

// Points the module at the file and forces the read with a lookup. The key and the letter need not
// exist in the file, because the whole document is checked before a lookup is answered. A file
// that loads gives "no error", which then shows up in the failed comparison.
std::string load_error(const std::filesystem::path& file) {
    set_file(file);
    try {
        get_readings("advent_1", "A");
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no error";
}

TEST(GetReadings, FindsByUpperCasedLetterAndExactKey) {
    set_file(kFixtures / "good.json");
    const ReadingSet* advent = get_readings("advent_1", "A");
    ASSERT_NE(advent, nullptr);
    // The members stand in the order title, Old Testament, psalm, epistle, gospel. The Easter
    // entry below shows that a reading the file leaves out is nullopt and not an empty string.
    EXPECT_EQ(*advent, (ReadingSet{"대림절 첫째 주일", "이사야 2:1-5", "시편 122", "로마서 13:11-14",
                                   "마태복음 24:36-44"}));
    EXPECT_EQ(get_readings("advent_1", "a"), advent) << "the held entry itself, whatever the letter's case";

    const ReadingSet* easter = get_readings("easter", "A");
    ASSERT_NE(easter, nullptr);
    EXPECT_EQ(*easter,
              (ReadingSet{"부활주일", std::nullopt, std::nullopt, std::nullopt, "요한복음 20:1-18"}));

    struct Miss {
        const char* key;
        const char* letter;
        const char* why;
    };
    // The letter asked for is put in upper case but the years in the file are not, so a year
    // stored as "b" is found by neither "b" nor "B". Keys are compared exactly, including case and
    // spaces.
    for (const Miss& m :
         {Miss{"advent_1", "b", "year stored lower-case"}, Miss{"advent_1", "B", "year stored lower-case"},
          Miss{"advent_1", "D", "letter the file lacks"}, Miss{"advent_1", "", "empty letter"},
          Miss{"advent_1", "AA", "longer letter"}, Miss{"advent_2", "A", "key the year lacks"},
          Miss{"Advent_1", "A", "key differing in case"}, Miss{"advent_1 ", "A", "key with a space"},
          Miss{"ot_misc", "C", "key the year lacks"}}) {
        EXPECT_EQ(get_readings(m.key, m.letter), nullptr) << m.key << " in '" << m.letter << "': " << m.why;
    }
}

TEST(GetReadings, ReturnsAnEmptyEntryLikeAnyOther) {
    set_file(kFixtures / "good.json");
    const ReadingSet* blank = get_readings("blank", "A");
    // A null pointer means that there is no such entry; an entry without readings is still
    // returned, and empty() tells the two apart.
    ASSERT_NE(blank, nullptr);
    EXPECT_TRUE(blank->empty());
    EXPECT_FALSE(get_readings("advent_1", "C")->empty()) << "one member present is not empty";
}

TEST(GetAllYears, ListsEveryLetterInFileOrderLowerCaseIncluded) {
    set_file(kFixtures / "good.json");
    // The year "b" is listed although get_readings cannot reach it: the list gives the letters as
    // the file writes them.
    EXPECT_THAT(get_all_years(), ElementsAre("A", "b", "C"));
}

// A file without years is refused when read, not taken as an empty table to
// be read again at every lookup; once mended it loads and is held.
TEST(Loading, EmptyTopLevelObjectIsAnError) {
    const test_support::TempDir dir;
    const auto file = dir.write("lectionary.json", "{}");
    EXPECT_EQ(load_error(file), file.string() + ": top level: no years; expected members like \"A\"");
    EXPECT_THROW(get_all_years(), std::runtime_error);

    // The file is mended under the same path with no new set_file, so the lookup succeeds only if
    // the earlier failure left the module ready to read again.
    dir.write("lectionary.json", R"({"A": {"advent_1": {"ot": "이사야 2:1-5"}}})");
    const ReadingSet* advent = get_readings("advent_1", "A");
    ASSERT_NE(advent, nullptr);
    EXPECT_EQ(advent->ot, "이사야 2:1-5");

    // Reading this content would throw, so getting the same pointer back proves that the file was
    // not opened again.
    dir.write("lectionary.json", "{}");
    EXPECT_EQ(get_readings("advent_1", "A"), advent) << "a loaded file is held for the run";
}

TEST(Loading, FailedReadKeepsNothingAndIsRetried) {
    const test_support::TempDir dir;
    // Year A is sound; year B fails, after A has been read.
    set_file(
        dir.write("lectionary.json", R"({"A": {"advent_1": {"ot": "old"}}, "B": {"advent_1": {"ot": 1}}})"));
    EXPECT_THROW(get_readings("advent_1", "A"), std::runtime_error);

    // Had year A been kept from the failed read, the lookup would answer "old" here.
    dir.write("lectionary.json", R"({"A": {"advent_1": {"ot": "new"}}})");
    const ReadingSet* advent = get_readings("advent_1", "A");
    ASSERT_NE(advent, nullptr);
    EXPECT_EQ(advent->ot, "new");
}

TEST(Loading, SetFileDropsWhatWasLoaded) {
    set_file(kFixtures / "good.json");
    ASSERT_NE(get_readings("advent_1", "A"), nullptr);
    // Naming a missing file does not throw by itself; the error comes with the next lookup. That
    // lookup must not fall back on the table loaded before.
    set_file(kFixtures / "missing.json");
    EXPECT_THROW(get_readings("advent_1", "A"), std::runtime_error);
}

TEST(Loading, EveryFailureNamesTheFileAndWhy) {
    struct Case {
        const char* file;
        const char* why;
    };
    for (const Case& c : {
             Case{"missing.json", "cannot open file"},
             Case{"", "not a regular file but a directory"},
             Case{"bom.json", "byte-order mark"},
             Case{"invalid_utf8.json", "invalid UTF-8 at byte offset 27"},
             Case{"invalid_json.json", "invalid JSON"},
             Case{"top_level_array.json", "top level: expected a JSON object, got JSON array"},
             Case{"year_not_object.json", "/B: expected an object, got JSON array"},
             Case{"entry_not_object.json", "/A/advent_1: expected an object, got JSON string"},
             Case{"member_not_string.json", "/B/advent_1/ot: expected a string, got JSON number"},
         }) {
        // Joining an empty name gives the fixtures directory itself, which serves as the case of a
        // path that is not a regular file.
        const std::filesystem::path file = kFixtures / c.file;
        EXPECT_THAT(load_error(file), AllOf(HasSubstr(file.string()), HasSubstr(c.why))) << c.file;
    }
}

// The file is read in one pass; what it gives must match reading the whole
// document first: a syntax error anywhere wins over a wrong type.
TEST(Loading, ReportsWhatTheWholeDocumentShows) {
    struct Case {
        const char* what;
        const char* text;
        const char* message;
    };
    // In the first case the list under A is already wrong, yet the syntax error further on is
    // reported: column 25 is the brace standing where "tru" needed its last letter. Paths are
    // written as JSON Pointers, in which ~ becomes ~0 and / becomes ~1, so the key a/b~ reads
    // a~1b~0. The last case has four wrong values: B comes first in the file, y sorts before z,
    // and ot is checked before gospel, so /B/y/ot is named.
    const Case cases[] = {
        {"a wrong type before a syntax error", R"({"A": [], "B": {"x": tru}})",
         "invalid JSON at B.x: parse error at line 1, column 25: syntax error while parsing value - "
         "invalid literal; last read: '\"x\": tru}'"},
        {"a string at the top", R"("A")", "top level: expected a JSON object, got JSON string"},
        {"a year that is null", R"({"A": null})", "/A: expected an object, got JSON null"},
        {"an entry that is a list", R"({"A": {"x": [{"ot": "a"}]}})",
         "/A/x: expected an object, got JSON array"},
        {"an object as a reading", R"({"A": {"x": {"ot": {"text": "a"}}}})",
         "/A/x/ot: expected a string, got JSON object"},
        {"a list as a title", R"({"A": {"x": {"title": ["a"]}}})",
         "/A/x/title: expected a string, got JSON array"},
        {"a boolean as a gospel", R"({"A": {"x": {"gospel": true}}})",
         "/A/x/gospel: expected a string, got JSON boolean"},
        {"a key holding a slash", R"({"A": {"a/b~": 1}})", "/A/a~1b~0: expected an object, got JSON number"},
        {"first year in file order, first entry by key, first member in order",
         R"({"B": {"z": 1, "y": {"gospel": 1, "ot": null}}, "A": 2})",
         "/B/y/ot: expected a string, got JSON null"},
    };
    const test_support::TempDir dir;
    for (const Case& c : cases) {
        const auto file = dir.write("lectionary.json", c.text);
        EXPECT_EQ(load_error(file), file.string() + ": " + c.message) << c.what;
    }
}

// A repeated key at any level is refused, naming it; unknown members are
// told apart by name too, and the same key in two objects is fine.
TEST(Loading, RefusesARepeatedKeyAtEveryLevel) {
    struct Case {
        const char* what;
        const char* text;
        const char* message;  // empty when the file loads
    };
    // A repeated key outranks a wrong type, even one that comes earlier: /B/y is reported although
    // /A/x/ot holds a number. Unknown members may hold other types, but they may not repeat
    // either.
    const Case cases[] = {
        {"a year", R"({"A": {}, "B": {}, "A": {}})", R"(/A: repeated key "A")"},
        {"an entry", R"({"A": {"x": {"ot": "a"}, "y": {}, "x": {"ot": "b"}}})", R"(/A/x: repeated key "x")"},
        {"a reading", R"({"A": {"x": {"ot": "a", "gospel": "g", "ot": "b"}}})",
         R"(/A/x/ot: repeated key "ot")"},
        {"an unknown member", R"({"A": {"x": {"note": 1, "ot": "a", "note": 2}}})",
         R"(/A/x/note: repeated key "note")"},
        {"before a wrong type", R"({"A": {"x": {"ot": 1}}, "B": {"y": {}, "y": {}}})",
         R"(/B/y: repeated key "y")"},
        {"the same keys in two entries and years",
         R"({"A": {"x": {"ot": "a"}, "y": {"ot": "b"}}, "B": {"x": {"ot": "c"}}})", ""},
    };
    const test_support::TempDir dir;
    for (const Case& c : cases) {
        const auto file = dir.write("lectionary.json", c.text);
        if (*c.message == '\0') {
            set_file(file);
            // The key x is in both years with different text, so "c" shows that the entries were
            // kept apart.
            EXPECT_EQ(get_readings("x", "B")->ot, "c") << c.what;
        } else {
            EXPECT_EQ(load_error(file),
                      file.string() + ": " + c.message + "; each key may appear only once in its object")
                << c.what;
        }
    }
}

TEST(Loading, FailsInGetAllYearsToo) {
    // The listing reads the file by itself here, with no lookup before it, and must pass the error
    // on instead of returning an empty list.
    set_file(kFixtures / "invalid_json.json");
    EXPECT_THROW(get_all_years(), std::runtime_error);
}

}  // namespace
}  // namespace harnoly::lectionary
