// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Checks of holidays_kr.json: every error names the file, the member and why.
#include "core/korean/holiday_data.hpp"

#include "core/korean/holidays.hpp"
#include "tests/support/temp_dir.hpp"

#include <nlohmann/json.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace harnoly::holidays {
namespace {

using nlohmann::json;

// Builds one small valid holiday document in memory and lets each test vary from it. The reading
// test follows the JSON into rules, substitutes and one-off days; the failure tests copy the
// document, then replace, add, repeat or erase one member, write the result to a temporary
// directory and compare the text of the exception. The lookup test takes another path: it chooses
// its files through set_file, whose choice later of_year calls use, so it has to set the regular
// data file again at its end.
json valid_document() {
    // Later tests address this text by position, so reordering the entries breaks their pointers
    // and expected messages. Entry 0 is solar and leaves out "days" and "note"; entry 1 is lunar
    // and has both, and neither range of years has a "to".
    return json::parse(R"({
      "substitute_name": {"name_ko": "대체공휴일", "name_en": "Substitute Holiday"},
      "holidays": [
        {"key": "new_year", "name_ko": "신정", "name_en": "New Year's Day",
         "date": {"calendar": "solar", "month": 1, "day": 1}, "years": [{"from": 1949}]},
        {"key": "chuseok", "name_ko": "추석", "name_en": "Chuseok", "note": "three days",
         "date": {"calendar": "lunar", "month": 8, "day": 15}, "days": [-1, 0, 1], "years": [{"from": 1989}]}
      ],
      "substitutes": [{"holidays": ["chuseok"], "when": ["sunday", "holiday"], "years": [{"from": 2014}]}],
      "one_off": [{"date": "2024-04-10", "key": "election", "name_ko": "선거일", "name_en": "Election Day"}]
    })");
}

TEST(HolidayData, ReadsAValidFile) {
    const test_support::TempDir dir;
    const HolidayData data = read_holiday_data(dir.write("h.json", valid_document().dump()));
    // ASSERT, because the indexing below would run past the end if a rule were absent.
    ASSERT_EQ(data.rules.size(), 2u);
    EXPECT_EQ(data.rules[1].calendar, Calendar::lunar);
    EXPECT_EQ(data.rules[1].offsets, (std::vector<int>{-1, 0, 1}));
    // new_year has no "days", which stands for the single offset 0, the day itself.
    EXPECT_EQ(data.rules[0].offsets, (std::vector<int>{0}));
    // A range of years without "to" stays open up to the last year dates can have.
    EXPECT_EQ(data.rules[0].years[0].to, date::kMaxYear);
    ASSERT_EQ(data.substitutes.size(), 1u);
    // "when" lists "sunday" and "holiday"; each word sets its own flag, and the unlisted
    // "saturday" leaves its flag false.
    EXPECT_TRUE(data.substitutes[0].on_sunday && data.substitutes[0].on_other_holiday);
    EXPECT_FALSE(data.substitutes[0].on_saturday);
    ASSERT_EQ(data.one_offs.size(), 1u);
    EXPECT_EQ(data.one_offs[0].date, date::make(2024, 4, 10));
}

TEST(HolidayData, RejectsWithFileMemberAndReason) {
    struct Case {
        // A JSON Pointer such as /holidays/0/date/month; the message names the same member as
        // holidays[0].date.month.
        std::string pointer;
        // Kept as json so that a case can also put in a value of the wrong type.
        json value;
        std::string message;
    };
    // Some limits depend on other members: day 31 is refused for the lunar entry, whose days end
    // at 30, and "to" 1980 is refused because "from" is 1989. A repeated holiday key is reported
    // at its second use. 2024-02-30 has the right shape but is no day of the calendar.
    const Case cases[] = {
        {"/holidays/0/date/month", 13, "holidays[0].date.month: expected an integer from 1 to 12, got 13"},
        {"/holidays/0/date/day", 0, "holidays[0].date.day: expected an integer from 1 to 31, got 0"},
        {"/holidays/1/date/day", 31, "holidays[1].date.day: expected an integer from 1 to 30, got 31"},
        {"/holidays/0/date/calendar", "moon",
         "holidays[0].date.calendar: expected \"solar\" or \"lunar\", got \"moon\""},
        {"/holidays/0/date/leap", true, "holidays[0].date.leap: expected false for a solar date, got true"},
        {"/holidays/0/date/mnth", 1, "holidays[0].date.mnth: unknown member"},
        {"/holidays/1/key", "new_year",
         "holidays[1].key: expected a key not used by another holiday, got \"new_year\""},
        {"/holidays/1/name_en", "", "holidays[1].name_en: expected a non-empty string, got \"\""},
        {"/holidays/1/days", json::array({-1, 9}),
         "holidays[1].days[1]: expected an integer from -7 to 7, got 9"},
        {"/holidays/1/days", json::array({0, 0}),
         "holidays[1].days[1]: expected an offset not listed before, got 0"},
        {"/holidays/1/years", json::array(),
         "holidays[1].years: expected at least one range of years, got an array"},
        {"/holidays/1/years/0/to", 1980,
         "holidays[1].years[0].to: expected a year from 1989 (\"from\") to 9999, got 1980"},
        {"/holidays/1/note", 5, "holidays[1].note: expected a string, got 5"},
        {"/substitutes/0/holidays/0", "seollal",
         "substitutes[0].holidays[0]: expected the key of a holiday above"},
        {"/substitutes/0/when/1", "monday",
         "substitutes[0].when[1]: expected \"saturday\", \"sunday\" or \"holiday\""},
        {"/one_off/0/date", "2024-02-30",
         "one_off[0].date: expected a date of the form YYYY-MM-DD, got \"2024-02-30\""},
        {"/substitute_name", "x", "substitute_name: expected an object, got \"x\""},
        {"/holidays", json::object(), "holidays: expected an array, got an object"},
        {"/holidays/0", 1, "holidays[0]: expected an object, got 1"},
        {"/extra", 1, "extra: unknown member"},
    };
    for (const Case& c : cases) {
        json document = valid_document();
        // Assigning through a pointer creates a member that is not there yet, which is how "mnth",
        // "leap", "to" and "extra" get in.
        document[json::json_pointer(c.pointer)] = c.value;
        const test_support::TempDir dir;
        const auto file = dir.write("holidays_kr.json", document.dump());
        try {
            read_holiday_data(file);
            // Reached only when nothing was thrown. It records a failure without leaving the loop,
            // so the remaining cases still run.
            ADD_FAILURE() << c.pointer << ": no error";
        } catch (const std::runtime_error& e) {
            // The library's own JSON exceptions do not derive from std::runtime_error, so one that
            // got through unconverted would miss this handler and fail the test.
            EXPECT_THAT(e.what(), testing::StartsWith(file.string() + ": ")) << c.pointer;
            EXPECT_THAT(e.what(), testing::HasSubstr(c.message)) << c.pointer;
        }
    }
}

TEST(HolidayData, RefusesARepeatedKey) {
    std::string text = valid_document().dump();
    // A json object cannot hold the same name twice, so the repetition is made in the text. dump()
    // writes names in sorted order and without spaces: "holidays" comes first, and the first match
    // is therefore the key of holidays[0].
    const std::size_t first = text.find(R"("key":)");
    ASSERT_NE(first, std::string::npos);
    // Gives "key": "twice", "key":"new_year" within one object.
    text.insert(first, R"("key": "twice", )");
    const test_support::TempDir dir;
    const auto file = dir.write("holidays_kr.json", text);
    // Stays as it is if nothing is thrown, and then fails the comparison below with a readable
    // text.
    std::string message = "no error";
    try {
        read_holiday_data(file);
    } catch (const std::runtime_error& e) {
        message = e.what();
    }
    EXPECT_THAT(message, testing::StartsWith(file.string() + ": holidays[0].key: repeated key \"key\""));
}

TEST(HolidayData, MissingMembersAreNamed) {
    struct Case {
        std::string pointer;
        std::string message;
    };
    // A member absent from the top level has no path to put in front, so the third message begins
    // directly with the reason.
    for (const Case& c : {Case{"/holidays/0/years", "holidays[0]: missing required key \"years\""},
                          Case{"/one_off/0/key", "one_off[0]: missing required key \"key\""},
                          Case{"/substitutes", "missing required key \"substitutes\""}}) {
        json document = valid_document();
        const json::json_pointer pointer(c.pointer);
        // For /holidays/0/years this erases "years" from the object at /holidays/0. The parent of
        // /substitutes is the empty pointer, which means the whole document.
        document[pointer.parent_pointer()].erase(pointer.back());
        const test_support::TempDir dir;
        // ThrowsMessage needs something to call, hence the lambda; the file is written inside it
        // as well.
        EXPECT_THAT([&] { read_holiday_data(dir.write("h.json", document.dump())); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(c.message)))
            << c.pointer;
    }
}

// A broken file stops the lookup with its message; a good file afterwards is
// read again rather than the failure kept.
TEST(HolidayData, LookupsReportTheFileAndRecover) {
    const test_support::TempDir dir;
    // The JSON stops after the colon. Choosing the file raises nothing here; the error is expected
    // from the lookup that follows.
    set_file(dir.write("broken.json", "{\"holidays\": "));
    EXPECT_THAT([] { of_year(2025); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("broken.json")));
    set_file(dir.write("good.json", valid_document().dump()));
    // No substitute joins the five: 추석 2024 runs from Monday 16 to Wednesday 18 September and
    // meets no other holiday.
    EXPECT_EQ(of_year(2024)->all().size(), 5u);  // 신정, 추석 three days and the one-off
    // The chosen file outlives this test, and other tests in the same process look up the regular
    // holidays.
    set_file(std::string(HARNOLY_DATA_DIR) + "/holidays_kr.json");
}

}  // namespace
}  // namespace harnoly::holidays
