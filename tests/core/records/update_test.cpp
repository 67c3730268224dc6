// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Bringing a file up to date as the user sees it: progress on the way, a
// second program told the file is being updated, a failure that says where
// the file was left, and a copy that fails leaving nothing behind.
#include "core/records/backup.hpp"
#include "core/records/database.hpp"
#include "core/records/update_lock.hpp"
#include "tests/support/file_size_limit.hpp"
#include "tests/support/records_test.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace harnoly::database {
namespace {

namespace fs = std::filesystem;
using date::make;
using test_support::file_names_in;
using test_support::message_of;
using test_support::read_bytes;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class UpdateTest : public test_support::RecordsTest {
protected:
    // A version-0 file as earlier programs wrote it, with `extra` run after.
    void make_version0_file(const std::string& extra = "") const {
        SQLite::Database db(db_file(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec(read_bytes(fs::path(HARNOLY_FIXTURES_DIR) / "records" / "version0.sql"));
        for (int i = 0; i < 40; ++i) {
            db.exec("INSERT INTO notes (date_key, content) VALUES ('2025-01-" + std::to_string(10 + i) +
                    "', '" + std::string(3000, static_cast<char>('a' + i % 26)) + "')");
        }
        if (!extra.empty())
            db.exec(extra);
    }
};

TEST_F(UpdateTest, AnUpdateReportsItsProgressFromStartToEnd) {
    make_version0_file();
    std::vector<UpdateProgress> reports;
    init_db([&](const UpdateProgress& p) { reports.push_back(p); });

    ASSERT_GE(reports.size(), 3u);
    EXPECT_EQ(reports.front().fraction, 0.0);
    EXPECT_EQ(reports.back().fraction, 1.0);
    for (std::size_t i = 0; i < reports.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(reports[i].from_version, 0);
        EXPECT_EQ(reports[i].to_version, kSchemaVersion);
        if (i > 0) {
            EXPECT_GE(reports[i].fraction, reports[i - 1].fraction);
        }
    }
    reports.clear();
    init_db([&](const UpdateProgress& p) { reports.push_back(p); });
    EXPECT_THAT(reports, IsEmpty()) << "a file already up to date reports nothing";
}

// The sign another program holds while it updates the file: a second start
// is told so, by the sign or by SQLite's lock, and changes nothing.
TEST_F(UpdateTest, ASecondStartDuringAnUpdateIsToldTheFileIsBeingUpdated) {
    make_version0_file();
    const std::string bytes = read_bytes(db_file());
    {
        const update_lock::UpdateLock other_program(db_file());
        const std::string opening = message_of([] { init_db(); });
        EXPECT_THAT(opening, HasSubstr("being brought up to date by another Harnoly"));
        EXPECT_EQ(read_bytes(db_file()), bytes);

        SQLite::Database writer = raw();
        writer.exec("BEGIN EXCLUSIVE");
        const std::string saving = message_of([] { save_note(make(2026, 1, 1), "x"); });
        EXPECT_THAT(saving, HasSubstr("being brought up to date by another Harnoly"));
        EXPECT_THAT(saving, ::testing::Not(HasSubstr("damaged")));
        writer.exec("ROLLBACK");
    }
    EXPECT_EQ(init_db().version, kSchemaVersion);
    EXPECT_THAT(file_names_in(data_dir_), ElementsAre("church_calendar.db", "church_calendar.db.v0.bak"))
        << "the sign is gone with the update";
}

TEST_F(UpdateTest, AFailedMigrationSaysTheVersionTheFileIsLeftAt) {
    struct Case {
        const char* obstacle;
        int failing;
    };
    const Case cases[] = {
        {"ALTER TABLE events ADD COLUMN place INTEGER", 1},
        {"ALTER TABLE sermon_texts ADD COLUMN title TEXT", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.obstacle);
        fs::remove(db_file());
        fs::remove(db_file().string() + ".v0.bak");
        make_version0_file(c.obstacle);
        const std::string message = message_of([] { init_db(); });
        const std::string left_at = rows_of("PRAGMA user_version");
        EXPECT_EQ(left_at, std::to_string(c.failing - 1) + "\n");
        EXPECT_THAT(message, HasSubstr("layout version " + std::to_string(c.failing) + " failed"));
        EXPECT_THAT(message, HasSubstr("left at layout version " + std::to_string(c.failing - 1)));
        EXPECT_THAT(message, HasSubstr(db_file().string() + ".v0.bak"));
    }
}

TEST_F(UpdateTest, ACopyBeforeUpdatingThatFailsLeavesNothingBehind) {
    make_version0_file();
    const std::string bytes = read_bytes(db_file());
    {
        const test_support::FileSizeLimit full(8192);
        const std::string message = message_of([] { init_db(); });
        EXPECT_THAT(message, HasSubstr("cannot keep a copy as " + db_file().string() + ".v0.bak"));
    }
    EXPECT_EQ(read_bytes(db_file()), bytes);
    EXPECT_THAT(file_names_in(data_dir_), ElementsAre("church_calendar.db"));
}

// A folder the user may not write: the records' own when its mode restricts
// this user, else /sys, which refuses new files even to root.
TEST_F(UpdateTest, ACopyIntoAFolderThatCannotBeWrittenNamesTheFolder) {
    make_version0_file();
    const std::string bytes = read_bytes(db_file());
    fs::permissions(data_dir_, fs::perms::owner_read | fs::perms::owner_exec);
    if (::access(data_dir_.c_str(), W_OK) == 0) {
        fs::permissions(data_dir_, fs::perms::owner_all);
        const fs::path sys = "/sys";
        if (!fs::is_directory(sys))
            GTEST_SKIP() << "no folder here refuses this user";
        const std::string message =
            message_of([&] { backup::copy_database(db_file(), sys / "harnoly-records-copy.db"); });
        EXPECT_THAT(message, HasSubstr("the folder /sys cannot be written"));
        EXPECT_FALSE(fs::exists(sys / "harnoly-records-copy.db"));
        return;
    }
    const std::string message = message_of([] { init_db(); });
    fs::permissions(data_dir_, fs::perms::owner_all);
    EXPECT_THAT(message, HasSubstr("the folder " + data_dir_.string() + " cannot be written"));
    EXPECT_EQ(read_bytes(db_file()), bytes);
    EXPECT_THAT(file_names_in(data_dir_), ElementsAre("church_calendar.db"));
}

}  // namespace
}  // namespace harnoly::database
