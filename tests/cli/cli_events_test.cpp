// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// harnoly-cli events: a range's events from a records file, series expanded.
#include "cli/cli.hpp"
#include "tests/cli/run_cli.hpp"

#include "core/records/database.hpp"
#include "tests/support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace harnoly::cli {
namespace {

namespace fs = std::filesystem;
using date::make;

using test_support::Result;
using test_support::run_cli;

const std::string kFixtureDenom = std::string(HARNOLY_FIXTURES_DIR) + "/denom/special_2026.json";

// Events are stored through the database calls and read back through the command, both on the file
// db_file() names. What is tested is therefore the listing and not the way the records got there.
class CliEvents : public ::testing::Test {
protected:
    void SetUp() override {
        database::setup(dir_.path());
        database::init_db();
    }

    std::string db_file() const { return database::db_path().string(); }

    Result events(const std::string& from, const std::string& to) const {
        return run_cli({"--denom", kFixtureDenom, "events", from, to, "--db", db_file()});
    }

    test_support::TempDir dir_;
};

TEST_F(CliEvents, PrintsOneTabSeparatedLinePerOccurrence) {
    database::EventFields service{.title = "수요예배",
                                  .start_time = "19:30",
                                  .end_time = "21:00",
                                  .place = "본당",
                                  .rule = "FREQ=WEEKLY;BYDAY=WE"};
    // The rule gives the Wednesdays 2, 9, 16, 23 and 30 December. The range starts on the 9th, the
    // 30th is skipped and the 23rd is moved to the 24th, which leaves three lines for this series.
    const std::int64_t series = database::add_event(make(2026, 12, 2), service);
    database::skip_occurrence(series, make(2026, 12, 30));
    database::EventFields eve{.title = "성탄 전야", .color = "#C62828", .start_time = "20:00"};
    // The moved date takes its fields from `eve` alone: the series' end time and place do not
    // carry over and come out as empty columns. It remains part of the series, so the id still
    // stands in the last column.
    database::change_occurrence(series, make(2026, 12, 23), make(2026, 12, 24), eve);
    // Tabs and line breaks separate columns and rows in the listing, so those inside a text must
    // come out as blanks. Otherwise this one event would spread over several rows.
    database::add_event(make(2026, 12, 25),
                        database::EventFields{.title = "성탄절\t연합\n예배", .place = "교육관\t2층"});
    // One day past TO, so it must not be listed.
    database::add_event(make(2027, 1, 1), database::EventFields{.title = "범위 밖"});

    const Result r = events("2026-12-09", "2026-12-31");
    ASSERT_EQ(r.status, kExitOk) << r.err;
    const std::string id = std::to_string(series);
    // Seven columns: date, start, end, title, place, colour, series id. Columns without a value
    // stay empty, so their number is the same in each row. The event outside any series ends with
    // a tab and no id, and #1565C0 is the colour where none was given.
    EXPECT_EQ(r.out, "2026-12-09\t19:30\t21:00\t수요예배\t본당\t#1565C0\t" + id +
                         "\n"
                         "2026-12-16\t19:30\t21:00\t수요예배\t본당\t#1565C0\t" +
                         id +
                         "\n"
                         "2026-12-24\t20:00\t\t성탄 전야\t\t#C62828\t" +
                         id +
                         "\n"
                         "2026-12-25\t\t\t성탄절 연합 예배\t교육관 2층\t#1565C0\t\n");
    EXPECT_EQ(r.err, "");

    // A range before the first event is no failure: status kExitOk and no output at all.
    const Result empty = events("2026-11-01", "2026-11-30");
    EXPECT_EQ(empty.status, kExitOk) << empty.err;
    EXPECT_EQ(empty.out, "");
}

TEST_F(CliEvents, RefusesAMissingFileWithoutMakingOne) {
    const fs::path missing = dir_.path() / "nowhere.db";
    const Result r =
        run_cli({"--denom", kFixtureDenom, "events", "2026-01-01", "2026-01-31", "--db", missing.string()});
    EXPECT_EQ(r.status, kExitData);
    EXPECT_EQ(r.err, "harnoly-cli: events: no records file at " + missing.string() + "\n");
    // Looking for events must not leave an empty records file at a mistyped path.
    EXPECT_FALSE(fs::exists(missing));

    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // These run without --denom, and the first two without --db as well, so the fault in the
    // arguments has to be reported ahead of anything those options would be needed for.
    const Case usage[] = {
        {{"events", "2026-01-01"}, "events takes FROM TO"},
        {{"events", "2026-02-01", "2026-01-01"}, "lies before FROM"},
        {{"keydates", "2026", "--db", db_file()}, "--db does not apply to 'keydates'"},
        {{"events", "2026-01-01", "2026-01-31", "--db"}, "--db needs a value"},
    };
    for (const Case& c : usage) {
        const Result u = run_cli(c.args);
        EXPECT_EQ(u.status, kExitUsage) << c.message;
        EXPECT_NE(u.err.find(c.message), std::string::npos) << u.err;
    }
}

// The listing is written a year at a time: what crosses a year's end (a
// daily series, one counted by COUNT, a date moved into the next year, a
// skipped New Year's Day) comes out as the whole range's events.
TEST_F(CliEvents, ARangeOfYearsListsItsEventsAsOneQueryOfItAll) {
    // Six days, 29 December to 3 January, with 1 January taken out below: three fall in the old
    // year and two in the new.
    const std::int64_t daily =
        database::add_event(make(2026, 12, 29), database::EventFields{.title = "특별새벽기도",
                                                                      .start_time = "05:30",
                                                                      .rule = "FREQ=DAILY;UNTIL=20270103"});
    database::skip_occurrence(daily, make(2027, 1, 1));
    // COUNT runs from the first date in 2025. A listing that began counting again with each year
    // would go on past the 30th occurrence.
    const std::int64_t counted = database::add_event(
        make(2025, 11, 30), database::EventFields{.title = "구역장 모임", .rule = "FREQ=MONTHLY;COUNT=30"});
    // The rule puts this date in 2026 but it is held in 2027, so it must appear once, under the
    // new year, and not under the old one.
    database::change_occurrence(counted, make(2026, 12, 30), make(2027, 1, 2),
                                database::EventFields{.title = "옮긴 구역장 모임", .start_time = "10:00"});
    database::add_event(make(2026, 12, 31), "송구영신 예배");
    database::add_event(make(2028, 2, 29), "윤일");

    // The ranges begin and end inside a year, cover just the two days around a year's end, and
    // take in all the supported years.
    for (const auto& [from, to] :
         {std::pair{make(2025, 6, 15), make(2028, 3, 1)}, std::pair{make(2026, 12, 31), make(2027, 1, 1)},
          std::pair{make(1, 1, 1), make(9999, 12, 31)}}) {
        // The expected text comes from one query over the whole range. Comparing it as one string
        // checks the order too, and shows a row doubled or lost at a year's end.
        std::string whole;
        for (const database::EventRecord& e : database::get_events_between(from, to)) {
            // The titles and places of this test hold no tab or line break, so they can be joined
            // as they are. A series_id of 0 means a single event and gives an empty last column.
            whole += e.date_key + "\t" + e.start_time + "\t" + e.end_time + "\t" + e.title + "\t" + e.place +
                     "\t" + e.color + "\t" + (e.series_id != 0 ? std::to_string(e.series_id) : "") + "\n";
        }
        const Result r = events(date::date_key(from), date::date_key(to));
        ASSERT_EQ(r.status, kExitOk) << r.err;
        EXPECT_EQ(r.out, whole) << date::date_key(from) << " " << date::date_key(to);
        // Without this, two empty texts would count as equal.
        EXPECT_FALSE(r.out.empty());
    }
}

}  // namespace
}  // namespace harnoly::cli
