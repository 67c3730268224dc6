// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Putting a backup in place of the records file: what is refused leaves the
// current file as it was; an older backup is brought up to date.
#include "core/records/restore.hpp"

#include "core/records/backup.hpp"
#include "core/records/database.hpp"
#include "core/records/search.hpp"
#include "tests/support/records_test.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace harnoly::restore {
namespace {

namespace fs = std::filesystem;
using date::make;
using test_support::read_bytes;
using ::testing::HasSubstr;

// Gives each test an open records file holding one known note, which tells the current file apart
// from whatever is restored over it.
class RestoreTest : public test_support::OpenRecordsTest {
protected:
    void SetUp() override {
        // Must come first: the note below can be saved only once the base class has opened the
        // records file.
        OpenRecordsTest::SetUp();
        // The version-0 fixture has no note on this date, so after a restore from it an empty note
        // proves that the rows were replaced, not merged.
        database::save_note(make(2026, 12, 24), "지금의 메모");
    }

    // Lists the whole folder, so a safety copy or working file left behind by a refused restore
    // shows up.
    std::vector<std::string> files_in_data_dir() const { return test_support::file_names_in(data_dir_); }

    // A sound records file of this layout whose bytes from `offset` are overwritten.
    fs::path damaged_copy(std::streamoff offset) const {
        const fs::path file = root_ / "damaged.db";
        {
            // The inner block closes the connection before the bytes are overwritten, so SQLite
            // has finished writing and cannot put good pages back.
            SQLite::Database db(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            db.exec(read_bytes(fs::path(HARNOLY_FIXTURES_DIR) / "records" / "version0.sql"));
            db.exec("CREATE INDEX notes_by_content ON notes(content)");
            // 200 rows of 300 characters make at least 60,000 bytes, so 4096 bytes overwritten
            // near the front fall inside the file.
            for (int i = 0; i < 200; ++i) {
                db.exec("INSERT INTO notes (date_key, content) VALUES ('k" + std::to_string(i) + "', '" +
                        std::string(300, static_cast<char>('a' + i % 26)) + "')");
            }
        }
        // Opening for both reading and writing keeps the contents; output alone would empty the
        // file.
        std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
        bytes.seekp(offset);
        // With offset 4096 this replaces bytes 4096 to 8191. The SQLite header at the front
        // survives, so the file still looks like a database and the damage must be found by
        // looking further in.
        bytes << std::string(4096, '\x5A');
        return file;
    }
};

TEST_F(RestoreTest, FilesThatAreNoUsableBackupAreRefusedAndNothingChanges) {
    const fs::path garbage = root_ / "garbage.db";
    std::ofstream(garbage) << std::string(10000, 'g');
    const fs::path foreign = root_ / "foreign.db";
    // It has a table `notes`, so one matching name is not enough; the message is to list the two
    // that are missing.
    SQLite::Database(foreign, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
        .exec("CREATE TABLE notes (x); CREATE TABLE y (z)");
    const fs::path newer = root_ / "newer.db";
    backup::copy_database(db_file(), newer);
    // A true copy of the current file with only its version raised by one, so nothing but the
    // version can be the reason for the refusal.
    SQLite::Database(newer, SQLite::OPEN_READWRITE)
        .exec("PRAGMA user_version = " + std::to_string(database::kSchemaVersion + 1));

    struct Case {
        fs::path file;
        std::string why;
    };
    const Case cases[] = {
        {root_, "is a directory"},
        {root_ / "missing.db", "does not exist"},
        {garbage, "cannot be read as a records file"},
        {damaged_copy(4096), "damaged"},
        {foreign, "is not a Harnoly records file (it has no table events, sermon_texts)"},
        {newer, "newer Harnoly (layout version " + std::to_string(database::kSchemaVersion + 1)},
    };
    // Taken after the bad files are ready and before the first attempt. One snapshot serves the
    // whole loop, as each refusal must leave the same state.
    const std::string bytes = read_bytes(db_file());
    const std::vector<std::string> files = files_in_data_dir();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        try {
            restore(c.file, db_file());
            ADD_FAILURE() << "the file was restored";
        } catch (const RestoreError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.file.string()));
            EXPECT_THAT(e.what(), HasSubstr(c.why));
            // The message makes a promise to the user, and the two checks after the catch hold it
            // to that.
            EXPECT_THAT(e.what(), HasSubstr("nothing was changed"));
        }
        EXPECT_EQ(read_bytes(db_file()), bytes);
        EXPECT_EQ(files_in_data_dir(), files);
    }
}

TEST_F(RestoreTest, AnOlderBackupReplacesTheFileAndIsBroughtUpToDate) {
    const fs::path old = root_ / "old.db";
    SQLite::Database(old, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
        .exec(read_bytes(fs::path(HARNOLY_FIXTURES_DIR) / "records" / "version0.sql"));
    const std::string old_bytes = read_bytes(old);
    // Read before the restore, to be compared with the safety copy afterwards.
    const std::string current_rows = rows_of("SELECT date_key, content FROM notes");

    const RestoreResult result = restore(old, db_file());

    // The version of the chosen backup, not of the file it replaced.
    EXPECT_EQ(result.found_version, 0);
    EXPECT_EQ(read_bytes(old), old_bytes) << "the chosen backup stays as it was";
    EXPECT_EQ(rows_of("PRAGMA user_version"), std::to_string(database::kSchemaVersion) + "\n");
    EXPECT_EQ(database::load_note(make(2026, 4, 5)), "부활절 새벽 예배 🌅 — 성가대 6시 집합");
    EXPECT_EQ(database::load_note(make(2026, 12, 24)), "");
    ASSERT_EQ(search::find("성가대").size(), 1u) << "the index is built by the migration";
    // Saving after the restore shows that the new file is open for writing and that its index
    // follows new rows.
    database::save_note(make(2026, 4, 6), "복원 후에 쓴 메모");
    EXPECT_EQ(search::find("복원 후").size(), 1u);

    EXPECT_EQ(result.safety_copy.parent_path(), data_dir_);
    EXPECT_THAT(result.safety_copy.filename().string(), HasSubstr("church_calendar.db.before-restore-"));
    // The replaced records, including the note from SetUp, live on in the safety copy.
    EXPECT_EQ(rows_in(result.safety_copy, "SELECT date_key, content FROM notes"), current_rows);
    EXPECT_FALSE(fs::exists(db_file().string() + ".restoring"));
    EXPECT_FALSE(fs::exists(db_file().string() + ".v0.bak")) << "the chosen file is the copy of version 0";
}

TEST_F(RestoreTest, ADamagedCurrentFileIsKeptAsItWasAndReplaced) {
    const fs::path good = root_ / "good.db";
    // The good copy has to be made before the next line ruins the current file.
    backup::copy_database(db_file(), good);
    std::ofstream(db_file(), std::ios::trunc) << "broken beyond reading";

    const RestoreResult result = restore(good, db_file());

    // Compared byte by byte: the safety copy must work even for a file that SQLite cannot open.
    EXPECT_EQ(read_bytes(result.safety_copy), "broken beyond reading");
    EXPECT_EQ(database::load_note(make(2026, 12, 24)), "지금의 메모");
}

}  // namespace
}  // namespace harnoly::restore
