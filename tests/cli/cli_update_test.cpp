// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// What harnoly-cli says on standard error when opening the records does more
// than open them: a file cleared of objects it should not hold, a version no
// program writes, a newer file, and an update that takes a while.
#include "cli/cli.hpp"
#include "cli/update_notice.hpp"

#include "core/records/database.hpp"
#include "tests/cli/run_cli.hpp"
#include "tests/support/temp_dir.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <sstream>
#include <string>
#include <vector>

namespace harnoly::cli {
namespace {

using test_support::run_cli;
using ::testing::HasSubstr;

// Alters a records file behind the command line's back through a raw SQLite connection, then
// checks the exit status and what lands on standard error. The fixture builds a new database
// holding one event in a temporary directory. The first test runs the events command against that
// file in process; the second calls init_db directly, with a progress callback that writes to a
// string stream.
const std::string kFixtureDenom = std::string(HARNOLY_FIXTURES_DIR) + "/denom/special_2026.json";

class CliUpdate : public ::testing::Test {
protected:
    // setup comes first because it decides where the database that init_db builds will lie. The
    // event falls inside the dates events() asks for, so its title shows that the records were
    // still read.
    void SetUp() override {
        database::setup(dir_.path() / "data");
        database::init_db();
        database::add_event(date::make(2026, 3, 1), "당회");
    }

    std::string db_file() const { return database::db_path().string(); }

    test_support::Result events() const {
        return run_cli({"--denom", kFixtureDenom, "--db", db_file(), "events", "2026-03-01", "2026-03-31"});
    }

    test_support::TempDir dir_;
};

TEST_F(CliUpdate, OpeningSaysWhatItFoundOnStandardError) {
    struct Case {
        const char* sql;
        int status;
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {"CREATE TRIGGER evil AFTER INSERT ON notes BEGIN DELETE FROM events; END",
         kExitOk,
         {"trigger evil", "never run", "before-cleanup-"}},
        {"PRAGMA user_version = -5", kExitData, {"layout version -5", db_file()}},
        {"PRAGMA user_version = -2147483648", kExitData, {"layout version -2147483648"}},
        {"PRAGMA user_version = 2147483647", kExitOk, {"layout version 2147483647", "read-only"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        // The connection is a temporary, closed at the end of the statement, so the command opens
        // the file with no other handle on it.
        SQLite::Database(db_file(), SQLite::OPEN_READWRITE).exec(c.sql);
        const auto r = events();
        EXPECT_EQ(r.status, c.status) << r.err;
        for (const std::string& words : c.said)
            EXPECT_THAT(r.err, HasSubstr(words));
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << "one line: " << r.err;
        if (c.status == kExitOk) {
            EXPECT_THAT(r.out, HasSubstr("당회"));
        }
        // The cases share one file, so the current version goes back before the next one starts.
        SQLite::Database(db_file(), SQLite::OPEN_READWRITE)
            .exec("PRAGMA user_version = " + std::to_string(database::kSchemaVersion));
    }
}

TEST_F(CliUpdate, AnUpdateLongerThanAMomentSaysSoOnOneLine) {
    SQLite::Database(db_file(), SQLite::OPEN_READWRITE)
        .exec(
            "DROP TABLE notes_search; DROP TABLE sermons_search; DROP TABLE events_search;"
            " PRAGMA user_version = 2");
    // A delay of zero makes the line appear however fast the update runs.
    std::ostringstream err;
    database::init_db(progress_line(err, db_file(), std::chrono::milliseconds(0)));
    EXPECT_EQ(err.str(), "harnoly-cli: bringing the records file " + db_file() +
                             " from layout version 2 up to " + std::to_string(database::kSchemaVersion) +
                             "; a large file takes a while, please wait\n");
    std::ostringstream quiet;
    database::init_db(progress_line(quiet, db_file()));
    EXPECT_EQ(quiet.str(), "") << "a file already up to date says nothing";
}

}  // namespace
}  // namespace harnoly::cli
