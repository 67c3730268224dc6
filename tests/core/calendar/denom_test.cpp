// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/calendar/denom.hpp"

#include "tests/support/temp_dir.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

namespace harnoly::denom {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;

// Drives the denomination loader with fixture files and with documents written to a temporary
// directory, and checks both the record it gives and the exact wording of its errors. The
// rejection tests share one pattern: spoil a document in one way, write it, load it, and look for
// the file name followed by the reason. The loaded configuration is shared by the whole process,
// so each test loads what it needs before it reads current(), and the last two tests pin down when
// that shared record may change.
const std::filesystem::path kFixtures = std::filesystem::path(HARNOLY_FIXTURES_DIR) / "denom";

// Message of the error `load` throws for `file`; fails the test when it succeeds.
std::string load_error(const std::filesystem::path& file) {
    // Only std::runtime_error counts as a refusal; another kind of exception escapes and fails the
    // calling test. After a load that succeeds, the empty string returned lets the caller go on to
    // its next case.
    try {
        load(file);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    ADD_FAILURE() << "load succeeded for " << file;
    return {};
}

// A document that loads as it stands, built anew on each call so that a caller may spoil its copy.
// The first special Sunday has only its required keys, which makes it the one to drop keys from.
// The third also has a type and a colour, so the tests put bad optional values there.
json valid_document() {
    return json::parse(R"({
        "id": "t", "name_ko": "시험", "name_en": "Test", "app_title_ko": "제목", "app_title_en": "Title",
        "dist_folder": "t", "use_rcl": true,
        "special_sundays": [
            {"key": "a", "name_ko": "가", "month": 6},
            {"key": "b", "name_ko": "나", "month": 7},
            {"key": "c", "name_ko": "다", "month": 10, "type": "last", "color_key": "red"}
        ]})");
}

TEST(DenomLoad, FillsDefaultsAndKeepsGivenValuesInFileOrder) {
    const DenomConfig& config = load(kFixtures / "defaults.json");
    EXPECT_EQ(config.id, "defaults");
    EXPECT_EQ(config.name_ko, "기본값 교단");
    EXPECT_EQ(config.name_en, "Defaults Church");
    EXPECT_EQ(config.app_title_ko, "✝  기본값");
    EXPECT_EQ(config.app_title_en, "✝  Defaults");
    EXPECT_EQ(config.dist_folder, "defaults");
    EXPECT_TRUE(config.use_rcl);

    struct Expected {
        const char* key;
        const char* name_ko;
        const char* name_en;
        int month, nth;
        const char* dow_type;
        const char* color_key;
    };
    // Where no English name is expected apart, the Korean one stands in for it. The type "weekly"
    // is expected back unchanged: a type must be a string, but its wording is not checked when
    // loading.
    const Expected expected[] = {
        {"bare", "맨 주일", "맨 주일", 3, 1, "nth", "green"},
        {"full", "종교개혁기념주일", "Reformation Sunday", 10, 4, "nth", "red"},
        {"odd_type", "다른 종류", "다른 종류", 5, 2, "weekly", "green"},
        {"last_one", "마지막 주일", "마지막 주일", 8, 3, "last", "dark_red"},
    };
    // ASSERT ends the test on a wrong size, which keeps the loop below from indexing past the end
    // of the loaded list.
    ASSERT_EQ(config.special_sundays.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const SpecialSunday& got = config.special_sundays[i];
        const Expected& want = expected[i];
        SCOPED_TRACE(want.key);
        EXPECT_EQ(got.key, want.key);
        EXPECT_EQ(got.name_ko, want.name_ko);
        EXPECT_EQ(got.name_en, want.name_en);
        EXPECT_EQ(got.month, want.month);
        EXPECT_EQ(got.nth, want.nth);
        EXPECT_EQ(got.dow_type, want.dow_type);
        EXPECT_EQ(got.color_key, want.color_key);
    }
}

TEST(DenomLoad, AbsentOrEmptySpecialSundaysGiveAnEmptyList) {
    for (const char* name : {"minimal.json", "empty_list.json"}) {
        const DenomConfig& config = load(kFixtures / name);
        EXPECT_TRUE(config.special_sundays.empty()) << name;
    }
    // These two lines load the files again, because a reference taken in the loop shows one shared
    // record and not a copy for each file.
    EXPECT_FALSE(load(kFixtures / "minimal.json").use_rcl);
    // A required text may be empty; only a missing key or a wrong type is refused.
    EXPECT_EQ(load(kFixtures / "empty_list.json").app_title_ko, "");
}

TEST(DenomLoad, RejectsUnreadableFiles) {
    const test_support::TempDir dir;
    EXPECT_THAT(load_error(dir.path() / "absent.json"), HasSubstr("absent.json: cannot open file"));
    EXPECT_THAT(load_error(dir.path()),
                HasSubstr(dir.path().string() + ": not a regular file but a directory"));
    // /dev/zero never reaches an end, so the kind of file has to be checked before the content is
    // read. Without that check this line would hang instead of failing.
    EXPECT_THAT(load_error("/dev/zero"), HasSubstr("/dev/zero: not a regular file but a character device"));
}

TEST(DenomLoad, RejectsBadBytesAndBadJson) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string fragment;
    };
    // The compact form has no trailing space, so the last character is the closing brace and the
    // size is the offset of whatever is appended. The cases below rely on both.
    const std::string body = valid_document().dump();
    // Byte offsets count from zero and point at the start of the bad sequence: {"id": "t is 9
    // bytes long, so the stray byte after it is at offset 9. Columns count from one, which puts
    // the brace after the trailing comma at column 12. The cut sequence holds two bytes of a
    // three-byte character. The repeated key is made by taking off the closing brace and adding a
    // second "id" member.
    const Case cases[] = {
        {"byte-order mark", "\xEF\xBB\xBF" + body, "byte-order mark at the start"},
        {"stray byte",
         R"({"id": "t)"
         "\xFF"
         R"("})",
         "invalid UTF-8 at byte offset 9"},
        {"overlong slash",
         R"({"id": ")"
         "\xC0\xAF"
         R"("})",
         "invalid UTF-8 at byte offset 8"},
        {"surrogate",
         R"({"id": ")"
         "\xED\xA0\x80"
         R"("})",
         "invalid UTF-8 at byte offset 8"},
        {"above U+10FFFF",
         R"({"id": ")"
         "\xF4\x90\x80\x80"
         R"("})",
         "invalid UTF-8 at byte offset 8"},
        {"cut sequence at end", body + "\xEA\xB0",
         "invalid UTF-8 at byte offset " + std::to_string(body.size())},
        {"empty file", "", "invalid JSON"},
        {"unclosed object", R"({"id": "t")", "invalid JSON"},
        {"trailing comma", R"({"id": "t",})", "invalid JSON at id: parse error at line 1, column 12"},
        {"400-digit number", R"({"special_sundays": [{"key": "k", "month": )" + std::string(400, '1') + "}]}",
         "invalid JSON at special_sundays[0].month: number overflow parsing '1111"},
        {"top-level array", "[]", "top level: expected a JSON object, got an array"},
        {"top-level string", R"("denom")", R"(top level: expected a JSON object, got "denom")"},
        {"repeated key", body.substr(0, body.size() - 1) + R"(, "id": "again"})", R"(id: repeated key "id")"},
    };
    const test_support::TempDir dir;
    for (const Case& c : cases) {
        // Each case overwrites the same file, so the loader must read it afresh on each call to
        // load.
        const auto file = dir.write("denom.json", c.bytes);
        EXPECT_THAT(load_error(file), HasSubstr(file.string() + ": " + c.fragment)) << c.what;
    }
}

TEST(DenomLoad, RejectsMissingKeysWrongTypesAndOutOfRangeValues) {
    struct Case {
        std::function<void(json&)> change;
        std::string fragment;
    };
    // The helpers return a change to be applied later. They capture key and value by copy, since
    // the parameters are gone by the time the change runs.
    const auto drop = [](std::string key) { return [key](json& doc) { doc.erase(key); }; };
    const auto drop_in_first = [](std::string key) {
        return [key](json& doc) { doc["special_sundays"][0].erase(key); };
    };
    const auto set = [](std::string key, json value) {
        return [key, value](json& doc) { doc[key] = value; };
    };
    // Assigning through [key] replaces a member or adds it, so this also serves for name_en and
    // nth, which the third Sunday lacks.
    const auto set_in_third = [](std::string key, json value) {
        return [key, value](json& doc) { doc["special_sundays"][2][key] = value; };
    };
    std::vector<Case> cases;
    // Each required key is tried twice, once absent and once null, and the two must give different
    // messages. The fragment stops at "expected a" because use_rcl wants a boolean where the
    // others want a string.
    for (const char* key :
         {"id", "name_ko", "name_en", "app_title_ko", "app_title_en", "dist_folder", "use_rcl"}) {
        cases.push_back({drop(key), std::string("missing required key \"") + key + "\""});
        cases.push_back({set(key, nullptr), std::string(key) + ": expected a"});
    }
    for (const char* key : {"key", "name_ko", "month"}) {
        cases.push_back(
            {drop_in_first(key), std::string("special_sundays[0]: missing required key \"") + key + "\""});
    }
    // Numbers must be integers in the JSON itself, so 6.0 is refused although it is whole.
    // 18446744073709551615 is the largest unsigned 64-bit value; it would turn into -1 if forced
    // into a signed one, and the message must still show it as written. Colour keys are matched by
    // case, so "Red" is refused, and a null colour fails on its type before the list of colours is
    // consulted.
    const std::vector<Case> more = {
        {set("id", 5), "id: expected a string, got 5"},
        {set("use_rcl", "yes"), R"(use_rcl: expected a boolean, got "yes")"},
        {set("use_rcl", 1), "use_rcl: expected a boolean, got 1"},
        {set("special_sundays", nullptr), "special_sundays: expected an array, got null"},
        {set("special_sundays", json::object()), "special_sundays: expected an array, got an object"},
        {[](json& doc) { doc["special_sundays"][1] = 7; }, "special_sundays[1]: expected an object, got 7"},
        {[](json& doc) { doc["special_sundays"][1] = json::array(); },
         "special_sundays[1]: expected an object, got an array"},
        {set_in_third("key", false), "special_sundays[2].key: expected a string, got false"},
        {set_in_third("name_ko", json::array()),
         "special_sundays[2].name_ko: expected a string, got an array"},
        {set_in_third("name_en", 3), "special_sundays[2].name_en: expected a string, got 3"},
        {set_in_third("type", 1), "special_sundays[2].type: expected a string, got 1"},
        {set_in_third("type", nullptr), "special_sundays[2].type: expected a string, got null"},
        {set_in_third("month", 13), "special_sundays[2].month: expected an integer from 1 to 12, got 13"},
        {set_in_third("month", 0), "special_sundays[2].month: expected an integer from 1 to 12, got 0"},
        {set_in_third("month", -3), "special_sundays[2].month: expected an integer from 1 to 12, got -3"},
        {set_in_third("month", 6.0), "special_sundays[2].month: expected an integer from 1 to 12, got 6.0"},
        {set_in_third("month", "6"),
         R"(special_sundays[2].month: expected an integer from 1 to 12, got "6")"},
        {set_in_third("nth", 0), "special_sundays[2].nth: expected an integer of at least 1, got 0"},
        {set_in_third("nth", 2.5), "special_sundays[2].nth: expected an integer of at least 1, got 2.5"},
        {set_in_third("nth", 18446744073709551615ULL),
         "special_sundays[2].nth: expected an integer of at least 1, got 18446744073709551615"},
        {set_in_third("color_key", "blue"),
         R"(special_sundays[2].color_key: expected one of purple, white, gold, red, green, dark_purple, dark_red, got "blue")"},
        {set_in_third("color_key", "Red"), R"(special_sundays[2].color_key: expected one of)"},
        {set_in_third("color_key", nullptr), "special_sundays[2].color_key: expected a string, got null"},
    };
    cases.insert(cases.end(), more.begin(), more.end());

    const test_support::TempDir dir;
    for (const Case& c : cases) {
        // A new document for each case keeps one change from hiding or causing the error of the
        // next.
        json doc = valid_document();
        c.change(doc);
        const auto file = dir.write("denom.json", doc.dump());
        EXPECT_THAT(load_error(file), HasSubstr(file.string() + ": " + c.fragment));
    }
}

TEST(DenomLoad, FailedLoadKeepsTheEarlierConfiguration) {
    const DenomConfig& loaded = load(kFixtures / "defaults.json");
    const test_support::TempDir dir;
    EXPECT_THROW(load(dir.path() / "absent.json"), std::runtime_error);
    // This file is sound JSON but lacks required keys, so the load fails after parsing. The id "x"
    // must not reach the held record.
    EXPECT_THROW(load(dir.write("bad.json", R"({"id": "x"})")), std::runtime_error);
    const DenomConfig& after = current();
    // Comparing addresses shows that the record itself stayed in place, so references handed out
    // earlier still hold after a failed load.
    EXPECT_EQ(&after, &loaded);
    EXPECT_EQ(after.id, "defaults");
    EXPECT_EQ(after.special_sundays.size(), 4u);
}

TEST(DenomCurrent, ReturnsTheLoadedRecordWithoutReadingTheFileAgain) {
    const test_support::TempDir dir;
    json doc = valid_document();
    doc["id"] = "first";
    const auto file = dir.write("denom.json", doc.dump());
    const DenomConfig& loaded = load(file);

    // The file now disagrees with the record in memory, so a second read would show up as
    // "rewritten".
    doc["id"] = "rewritten";
    dir.write("denom.json", doc.dump());
    EXPECT_EQ(&current(), &loaded);
    EXPECT_EQ(current().id, "first");

    // With the file gone, a second read could not succeed at all.
    std::filesystem::remove(file);
    EXPECT_EQ(&current(), &loaded);
    EXPECT_EQ(current().special_sundays.size(), 3u);
}

}  // namespace
}  // namespace harnoly::denom
