// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// harnoly-cli ics: which days and events go into the file, and bad input.
#include "cli/cli.hpp"
#include "tests/cli/run_cli.hpp"

#include "core/records/database.hpp"
#include "tests/support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace harnoly::cli {
namespace {

namespace fs = std::filesystem;
using date::make;

using test_support::Result;
using test_support::run_cli;

// Counts the places where `what` begins. The search goes on one character after each hit, so
// overlapping hits would all count: "aa" is found twice in "aaa". The markers counted here cannot
// overlap themselves.
std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

const std::string kDenom = std::string(HARNOLY_DATA_DIR) + "/denom.json";

// The store holds a single timed event on Easter Day 2026, the last day of the range that ics()
// exports. A day or an event in the output can therefore be counted exactly.
class CliIcs : public ::testing::Test {
protected:
    void SetUp() override {
        database::setup(dir_.path());
        database::init_db();
        database::add_event(make(2026, 4, 5),
                            database::EventFields{.title = "부활절 새벽예배", .start_time = "05:30"});
    }

    // Exports 2026-03-29 to 2026-04-05, eight days with both ends included. --db is left to the
    // caller, because the command refuses it without --events.
    Result ics(std::vector<std::string> flags) const {
        std::vector<std::string> args = {"--denom", kDenom, "ics", "2026-03-29", "2026-04-05"};
        args.insert(args.end(), flags.begin(), flags.end());
        return run_cli(args);
    }

    std::string db() const { return database::db_path().string(); }

    test_support::TempDir dir_;
};

TEST_F(CliIcs, TheFlagsChooseWhatTheFileHolds) {
    struct Case {
        std::vector<std::string> flags;
        // How many entries the file should hold for the church year's days and for the stored
        // events.
        std::size_t days, events;
    };
    // No flag means the church year, the same as --church-year. Once --events is given the days
    // are left out unless --church-year asks for them too.
    const Case cases[] = {
        {{}, 8, 0},
        {{"--church-year"}, 8, 0},
        {{"--events", "--db", db()}, 0, 1},
        {{"--events", "--church-year", "--db", db(), "--lang", "en"}, 8, 1},
    };
    for (const Case& c : cases) {
        const Result r = ics(c.flags);
        ASSERT_EQ(r.status, kExitOk) << r.err;
        // Days and events are both VEVENT entries, so the two numbers are added: 8 + 1 = 9 in the
        // last case.
        EXPECT_EQ(count(r.out, "BEGIN:VEVENT"), c.days + c.events) << c.flags.size();
        EXPECT_EQ(count(r.out, "SUMMARY:부활절 새벽예배"), c.events);
        // A zone with offsets comes with its VTIMEZONE; UTC needs none.
        EXPECT_EQ(count(r.out, "BEGIN:VTIMEZONE") + count(r.out, "DTSTART:20260405T053000Z"), c.events);
    }
}

TEST_F(CliIcs, BadInputFailsWithOneLineAndLeavesNothingBehind) {
    const fs::path blocked = dir_.path() / "no-such-dir" / "out.ics";
    const fs::path missing_db = dir_.path() / "missing.db";
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    // Bad arguments end with kExitUsage, and files that cannot be read or written with kExitData.
    // The two odd years fail differently: 10000-01-01 does not have the form of a date, while
    // 0000-12-01 has it but lies outside the range.
    const Case cases[] = {
        {{"ics", "2026-01-01", "2026-01-31", "-o", blocked.string()}, kExitData, blocked.string()},
        {{"ics", "2026-01-01", "2026-01-31", "--events", "--db", missing_db.string()},
         kExitData,
         "ics: no records file at " + missing_db.string()},
        {{"ics", "2026-02-01", "2026-01-01"}, kExitUsage, "TO 2026-01-01 lies before FROM 2026-02-01"},
        {{"ics", "9999-12-01", "10000-01-01"}, kExitUsage, "'10000-01-01' is not a date"},
        {{"ics", "0000-12-01", "2026-01-01"}, kExitUsage, "outside the supported years 1 to 9999"},
        {{"ics", "2026-13-01", "2026-12-31"}, kExitUsage, "there is no month 13"},
        {{"ics", "2026-01-01", "2026-01-31", "--db", db()}, kExitUsage, "--db applies with --events only"},
        {{"days", "2026-01-01", "2026-01-31", "--events"}, kExitUsage, "do not apply to 'days'"},
    };
    for (const Case& c : cases) {
        const Result r = run_cli(c.args);
        EXPECT_EQ(r.status, c.status) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
        // Without -o the calendar goes to standard output, so a refused run must not have begun to
        // print one.
        EXPECT_TRUE(r.out.empty());
    }
    EXPECT_FALSE(fs::exists(blocked.parent_path()));
    EXPECT_FALSE(fs::exists(missing_db));
}

TEST_F(CliIcs, WritesTheFileWhole) {
    const fs::path file = dir_.path() / "church.ics";
    const Result r = ics({"--events", "--church-year", "--db", db(), "-o", file.string()});
    ASSERT_EQ(r.status, kExitOk) << r.err;
    EXPECT_TRUE(r.out.empty());
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // With 0 as the start, rfind can only match at the very beginning, so the text must open with
    // this line.
    EXPECT_EQ(text.rfind("BEGIN:VCALENDAR", 0), 0u);
    EXPECT_EQ(count(text, "BEGIN:VEVENT"), 9u);
    // Two entries, the records file and the calendar. A temporary file left behind by the writing
    // would make a third.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator()), 2)
        << "db and ics only";
}

// The export read back by `import` into a new records file; a second import
// changes nothing; a broken file names its line and writes nothing.
TEST_F(CliIcs, ImportTakesTheExportBackAndSaysWhatItDid) {
    const fs::path file = dir_.path() / "events.ics";
    ASSERT_EQ(ics({"--events", "--db", db(), "-o", file.string()}).status, kExitOk);
    // Nothing exists at this path yet; the import has to make the records file itself.
    const std::string other = (dir_.path() / "other.db").string();
    struct Step {
        std::vector<std::string> args;
        int status;
        std::string out, err;
    };
    const fs::path broken = dir_.path() / "broken.ics";
    std::ofstream(broken) << "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nSUMMARY:x\r\nEND:VCALENDAR\r\n";
    // The order matters, as the steps share one records file. The dry run says "added 1" and the
    // real import after it says so again, which shows that the first wrote nothing. The third
    // finds the event already there and leaves it unchanged.
    const Step steps[] = {
        {{"import", file.string(), "--db", other, "--dry-run"},
         kExitOk,
         "added 1, updated 0, unchanged 0, skipped 0 (dry run: nothing was written)\n",
         ""},
        {{"import", file.string(), "--db", other},
         kExitOk,
         "added 1, updated 0, unchanged 0, skipped 0\n",
         ""},
        {{"import", file.string(), "--db", other},
         kExitOk,
         "added 0, updated 0, unchanged 1, skipped 0\n",
         ""},
        {{"import", broken.string(), "--db", other},
         kExitData,
         "",
         "line 4: END:VCALENDAR where END:VEVENT belongs; nothing was imported"},
        {{"ics", "2026-01-01", "2026-01-02", "--dry-run"},
         kExitUsage,
         "",
         "--dry-run does not apply to 'ics'"},
    };
    for (const Step& step : steps) {
        const Result r = run_cli(step.args);
        EXPECT_EQ(r.status, step.status) << r.err;
        EXPECT_EQ(r.out, step.out);
        // The steps that succeed have an empty `err`, which is found in any text, so this line
        // tests the message of the failing steps only.
        EXPECT_NE(r.err.find(step.err), std::string::npos) << r.err;
    }
    // From here on the database calls read the imported file and no longer the fixture's own.
    database::use_file(other);
    const std::vector<database::EventRecord> events =
        database::get_events_between(make(2026, 4, 5), make(2026, 4, 5));
    // One event after two imports: the second recognised it and did not add a copy.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].title, "부활절 새벽예배");
    EXPECT_EQ(events[0].start_time, "05:30");
}

}  // namespace
}  // namespace harnoly::cli
