// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The drafts file: what is written reads back the same, a later draft of a
// day replaces the earlier, and a damaged or foreign file is refused with
// its name and the member at fault, never taken for drafts.
#include "core/records/drafts.hpp"

#include "tests/support/temp_dir.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace harnoly::drafts {
namespace {

namespace fs = std::filesystem;
using date::make;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Only std::runtime_error is caught, so another exception type escapes and fails the test. "no
// error" contains none of the expected fragments, so a file that is wrongly accepted fails the
// check too.
std::string read_error(const fs::path& file) {
    try {
        read(file);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no error";
}

// The newline, quotes and backslash must be escaped in JSON, so this text shows that escaping
// survives the round trip. The title stays empty because reading refuses a note that carries one.
const Draft kNote{make(2027, 1, 3), Kind::note, "", "주일 광고\n\"따옴표\" \\ 끝"};
// The emoji takes four bytes in UTF-8, beyond the three of a Hangul syllable. The date is the
// note's, so only the kind tells the two apart.
const Draft kSermon{make(2027, 1, 3), Kind::sermon, "빈 무덤", "본문 🌅"};
const Draft kAnnouncements{make(2027, 1, 3), Kind::announcements, "", "1. 새해 감사예배\n2. 바자회"};

TEST(Drafts, WhatIsWrittenReadsBackAndNoneLeaveNoFile) {
    const test_support::TempDir dir;
    const fs::path file = file_for(dir.path() / "church_calendar.db");
    // The suffix follows the whole database name, ".db" included.
    EXPECT_EQ(file, dir.path() / "church_calendar.db.drafts.json");
    EXPECT_TRUE(read(file).empty()) << "no file, no drafts";

    write(file, {kNote, kSermon, kAnnouncements});
    EXPECT_THAT(read(file), ElementsAre(kNote, kSermon, kAnnouncements));
    // Writing an empty list removes the file instead of storing an empty one, which reads back the
    // same as the missing file above.
    write(file, {});
    EXPECT_FALSE(fs::exists(file));
}

TEST(Drafts, ALaterDraftOfTheSameDayAndKindReplacesTheEarlier) {
    const test_support::TempDir dir;
    const fs::path file = dir.path() / "d.json";
    const Draft other_day{make(2027, 1, 4), Kind::note, "", "월요일"};
    add(file, {kNote, kSermon});
    Draft newer = kNote;
    newer.text = "고친 광고";
    // The stored note matches in day and kind, so it drops out and the new one takes its place at
    // the end. The sermon of that day and the note of the next day both stay, giving sermon,
    // other_day, newer.
    add(file, {other_day, newer});
    EXPECT_THAT(read(file), ElementsAre(kSermon, other_day, newer));
}

TEST(Drafts, AnUnreadableFileIsKeptAsideNotLost) {
    const test_support::TempDir dir;
    const fs::path file = dir.write("d.json", "{ broken");
    // Unlike read, add does not throw on broken JSON: it renames the file aside and starts a new
    // list.
    add(file, {kNote});
    EXPECT_THAT(read(file), ElementsAre(kNote));
    fs::path aside = file;
    // The += operator joins text without a separator, giving "d.json.unreadable"; /= would name an
    // entry inside "d.json".
    aside += ".unreadable";
    EXPECT_TRUE(fs::exists(aside));
}

TEST(Drafts, PastTheLimitTheOldestGo) {
    const test_support::TempDir dir;
    const fs::path file = dir.path() / "d.json";
    std::vector<Draft> many;
    // Each draft has its own day, so none replaces another and only the limit can shorten the
    // list.
    for (std::size_t i = 0; i < kMaxDrafts + 2; ++i)
        many.push_back({date::add_days(make(2020, 1, 1), static_cast<int>(i)), Kind::note, "", "x"});
    add(file, many);
    const std::vector<Draft> kept = read(file);
    // This must be an ASSERT, since front() on an empty vector is undefined.
    ASSERT_EQ(kept.size(), kMaxDrafts);
    // Two drafts over the limit cost the first two days, 1 and 2 January, so the list now begins
    // on the 3rd.
    EXPECT_EQ(kept.front().date, make(2020, 1, 3));
}

TEST(Drafts, RefusesWhatIsNoDraftFileNamingTheFileAndMember) {
    struct Case {
        const char* what;
        std::string text;
        const char* message;
    };
    // Counting up to and including kMaxDrafts makes one object more than the limit. The last
    // case's message spells that limit out, so the two must change together.
    const std::string many = [] {
        std::string list;
        for (std::size_t i = 0; i <= kMaxDrafts; ++i)
            list += std::string(i == 0 ? "" : ",") + R"({"date": "2027-01-01", "kind": "note", "text": ""})";
        return R"({"harnoly_drafts": 1, "drafts": [)" + list + "]}";
    }();
    // Each text has a single fault, so the expected message does not depend on the order of the
    // reader's checks. 2027-02-30, for example, has the right shape but is no calendar day.
    const Case cases[] = {
        {"not JSON", "drafts", "invalid JSON"},
        {"a list", "[]", "top level: expected a JSON object"},
        {"another format", R"({"harnoly_drafts": 2, "drafts": []})", "harnoly_drafts: expected 1, got 2"},
        {"no list", R"({"harnoly_drafts": 1})", "missing required key \"drafts\""},
        {"an unknown member", R"({"harnoly_drafts": 1, "drafts": [], "x": 1})", "x: unknown member"},
        {"a draft that is text", R"({"harnoly_drafts": 1, "drafts": ["a"]})",
         "drafts[0]: expected an object"},
        {"no date", R"({"harnoly_drafts": 1, "drafts": [{"kind": "note", "text": ""}]})",
         "drafts[0]: missing required key \"date\""},
        {"a date that is none",
         R"({"harnoly_drafts": 1, "drafts": [{"date": "2027-02-30", "kind": "note", "text": ""}]})",
         "drafts[0].date: expected a date of the form YYYY-MM-DD"},
        {"another kind",
         R"({"harnoly_drafts": 1, "drafts": [{"date": "2027-01-01", "kind": "event", "text": ""}]})",
         "drafts[0].kind: expected \"note\", \"sermon\" or \"announcements\""},
        {"announcements with a title",
         R"({"harnoly_drafts": 1, "drafts": [{"date": "2027-01-03", "kind": "announcements", "title": "t", "text": ""}]})",
         "drafts[0].title: unknown member"},
        {"a note with a title",
         R"({"harnoly_drafts": 1, "drafts": [{"date": "2027-01-01", "kind": "note", "title": "t", "text": ""}]})",
         "drafts[0].title: unknown member"},
        {"a number as text",
         R"({"harnoly_drafts": 1, "drafts": [{"date": "2027-01-01", "kind": "note", "text": 5}]})",
         "drafts[0].text: expected a string"},
        {"a repeated key", R"({"harnoly_drafts": 1, "harnoly_drafts": 1, "drafts": []})", "repeated key"},
        {"too many", many, "at most 1000 are read"},
    };
    const test_support::TempDir dir;
    for (const Case& c : cases) {
        const fs::path file = dir.write("d.json", c.text);
        // The reader runs twice on each file, so a refusal must leave it in place.
        EXPECT_THAT(read_error(file), HasSubstr(file.string() + ": ")) << c.what;
        EXPECT_THAT(read_error(file), HasSubstr(c.message)) << c.what;
    }
}

}  // namespace
}  // namespace harnoly::drafts
