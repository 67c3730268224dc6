// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Restoring a backup that carries its own schema objects, over a records file
// whose write-ahead log another connection still holds, and failing part-way:
// the live file ends with the backup's rows in the program's layout, no old
// log is applied to it, and nothing half-made is left beside it.
#include "core/records/restore.hpp"

#include "core/records/backup.hpp"
#include "core/records/database.hpp"
#include "tests/support/file_size_limit.hpp"
#include "tests/support/records_test.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace harnoly::restore {
namespace {

namespace fs = std::filesystem;
using date::make;
using test_support::file_names_in;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// Lists each table, index, trigger and view with the SQL that made it. The fixed order lets two
// schemas be compared as plain text, whatever order their objects were created in.
constexpr const char* kSchemaRows = "SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name";

class RestoreLogTest : public test_support::OpenRecordsTest {
protected:
    // The note and the event are saved before the copy, so base.db holds them. The schema is read
    // from the live file before any restore and serves as the program's own layout in later
    // checks.
    void SetUp() override {
        OpenRecordsTest::SetUp();
        database::save_note(make(2026, 5, 1), "백업에 있는 메모");
        database::add_event(make(2026, 5, 3), "백업의 행사");
        base_ = root_ / "base.db";
        backup::copy_database(db_file(), base_);
        fresh_schema_ = rows_of(kSchemaRows);
    }

    // Names in the data folder that a finished or failed restore must not leave.
    static std::vector<std::string> leftovers(const std::vector<std::string>& names) {
        std::vector<std::string> found;
        for (const std::string& name : names) {
            // SQLite's side files are matched by their ending, the restore's own working names
            // anywhere in the name, so a suffix after them does not hide a leftover.
            if (name.find(".partial") != std::string::npos || name.find(".restoring") != std::string::npos ||
                name.ends_with("-journal") || name.ends_with("-wal") || name.ends_with("-shm")) {
                found.push_back(name);
            }
        }
        return found;
    }

    fs::path base_;
    std::string fresh_schema_;
};

TEST_F(RestoreLogTest, ABackupsOwnTriggersViewsAndTablesNeverReachTheRecords) {
    const fs::path hostile = root_ / "hostile.db";
    backup::copy_database(db_file(), hostile);
    // The trigger would empty the notes and events at the next saved note. WAL mode is stored in
    // the database file, so the copy carries it along. The connection is a temporary and closes at
    // the end of this statement, before restore() opens the file.
    SQLite::Database(hostile, SQLite::OPEN_READWRITE)
        .exec(
            "CREATE TRIGGER evil AFTER INSERT ON notes BEGIN"
            " DELETE FROM notes; DELETE FROM events; DELETE FROM sermon_texts; END;"
            "CREATE VIEW peek AS SELECT * FROM notes;"
            "CREATE TABLE stash (x); CREATE INDEX stash_x ON stash(x);"
            "PRAGMA journal_mode = WAL");
    // Saved after the copy was taken, so it is in the live file alone and must be gone after the
    // restore.
    database::save_note(make(2026, 5, 2), "복원 전 메모");

    restore(hostile, db_file());

    EXPECT_EQ(rows_of(kSchemaRows), fresh_schema_);
    EXPECT_EQ(rows_of("PRAGMA journal_mode"), "delete\n") << "the program's journal mode, not the backup's";
    // Saved before the checks below on purpose: had the trigger come over, this insert would
    // delete the note of 1 May and the event of 3 May.
    database::save_note(make(2026, 5, 4), "복원 후 메모");
    EXPECT_EQ(database::load_note(make(2026, 5, 1)), "백업에 있는 메모");
    EXPECT_EQ(database::get_events(make(2026, 5, 3)).size(), 1u);
    EXPECT_EQ(database::load_note(make(2026, 5, 2)), "");
    EXPECT_THAT(leftovers(file_names_in(data_dir_)), ::testing::IsEmpty());
}

// Another connection keeps the live file in WAL mode with a log it has not
// merged: the log is in the safety copy, never in the restored records.
TEST_F(RestoreLogTest, ALogHeldByAnotherConnectionIsKeptAndNeverAppliedToTheRestoredFile) {
    // Held by pointer so that the test can close this connection part-way through, while the
    // fixture stays open.
    auto other_connection = std::make_unique<SQLite::Database>(db_file(), SQLite::OPEN_READWRITE);
    SQLite::Database& other = *other_connection;
    // With automatic checkpoints off, the insert that follows stays in the -wal file and is not
    // merged into the database.
    other.exec("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0");
    other.exec("INSERT INTO notes (date_key, content) VALUES ('2026-05-09', '로그에만 있는 메모')");
    // Without a log that holds something, the rest of the test would prove nothing, so it stops
    // here if there is none.
    ASSERT_TRUE(fs::exists(db_file().string() + "-wal"));
    ASSERT_GT(fs::file_size(db_file().string() + "-wal"), 0u);

    const RestoreResult result = restore(base_, db_file());

    // The row was in the log alone, so finding it shows that the safety copy was made with the log
    // read in, not from the main file by itself.
    EXPECT_EQ(rows_in(result.safety_copy, "SELECT content FROM notes WHERE date_key = '2026-05-09'"),
              "로그에만 있는 메모\n");
    EXPECT_EQ(other.execAndGet("SELECT count(*) FROM notes WHERE date_key = '2026-05-09'").getInt(), 0)
        << "the holder reads the restored content";
    EXPECT_EQ(database::load_note(make(2026, 5, 1)), "백업에 있는 메모");
    EXPECT_EQ(database::load_note(make(2026, 5, 9)), "");
    // The holder writes after the restore. The row must reach the file the program reads, and the
    // file must stay sound.
    other.exec("INSERT INTO notes (date_key, content) VALUES ('2026-05-10', '복원 뒤 다른 연결')");
    {
        SQLite::Database check(db_file(), SQLite::OPEN_READONLY);
        EXPECT_EQ(check.execAndGet("PRAGMA integrity_check").getString(), "ok");
    }
    EXPECT_EQ(database::load_note(make(2026, 5, 10)), "복원 뒤 다른 연결");
    EXPECT_EQ(database::load_note(make(2026, 5, 9)), "");
    // SQLite cannot leave WAL mode while another connection has the file open, so the holder goes
    // first and init_db() then sets the program's mode.
    other_connection.reset();
    database::init_db();
    EXPECT_EQ(rows_of("PRAGMA journal_mode"), "delete\n")
        << "the program's journal mode once the holder let go";
    EXPECT_EQ(database::load_note(make(2026, 5, 10)), "복원 뒤 다른 연결");
    EXPECT_THAT(leftovers(file_names_in(data_dir_)), ::testing::IsEmpty());
}

TEST_F(RestoreLogTest, ARestoreFailingPartWayChangesNothingAndLeavesNothing) {
    // Rows enough that the copy outgrows the limit standing in for a full disk.
    for (int day = 1; day <= 28; ++day)
        database::save_note(make(2026, 2, static_cast<unsigned>(day)), std::string(4000, 'n'));
    const fs::path big = root_ / "big.db";
    backup::copy_database(db_file(), big);
    // Makes the live file differ from big.db, so a restore that went part-way would show in the
    // rows.
    database::save_note(make(2026, 5, 1), "지금의 메모");
    const std::string rows = all_rows();
    const std::vector<std::string> files = file_names_in(data_dir_);
    // The 28 notes alone come to 112000 bytes. The rising limits stop the restore at different
    // points, and each must leave the same state.
    for (const long limit : {16384L, 65536L, 131072L}) {
        SCOPED_TRACE(limit);
        {
            // The inner block ends the limit before rows and files are read again.
            const test_support::FileSizeLimit full(static_cast<rlim_t>(limit));
            EXPECT_THROW(restore(big, db_file()), RestoreError);
        }
        EXPECT_EQ(all_rows(), rows);
        // The whole listing is compared, so a safety copy left by the failed restore counts as a
        // change too.
        EXPECT_EQ(file_names_in(data_dir_), files);
    }
}

TEST_F(RestoreLogTest, ABackupOfANegativeLayoutVersionIsRefusedNamingIt) {
    // The rows in the backup stay good; the version number alone has to cause the refusal.
    SQLite::Database(base_, SQLite::OPEN_READWRITE).exec("PRAGMA user_version = -7");
    const std::string rows = all_rows();
    const std::string message = test_support::message_of([&] { restore(base_, db_file()); });
    EXPECT_THAT(message, HasSubstr("layout version -7"));
    EXPECT_THAT(message, HasSubstr("nothing was changed"));
    EXPECT_EQ(all_rows(), rows);
    EXPECT_THAT(file_names_in(data_dir_), Not(Contains(HasSubstr("before-restore"))));
}

}  // namespace
}  // namespace harnoly::restore
