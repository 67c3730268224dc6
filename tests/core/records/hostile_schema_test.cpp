// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Records files holding what this program never made: triggers, views,
// tables and indexes of their own, and layout versions out of range. None
// of it runs, and none of it stays in the records; the rows do.
#include "core/records/database.hpp"
#include "core/records/search.hpp"
#include "tests/support/records_test.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace harnoly::database {
namespace {

namespace fs = std::filesystem;
using date::make;
using test_support::read_bytes;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Checks what opening and using a records file does when its schema holds foreign objects or an
// odd version number. SetUp stores a note, a sermon and an event; a test then changes the file
// through raw() and calls init_db or goes on writing. Results are judged by the sqlite_master
// rows, the stored rows and, for version numbers, the bytes of the file. The query here sorts by
// type and name, so two files match whatever order their objects were created in.
constexpr const char* kSchemaRows = "SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name";

// The trigger a restored file brought in: the next note would have emptied the records.
constexpr const char* kEmptyingTrigger =
    "CREATE TRIGGER evil AFTER INSERT ON notes BEGIN"
    " DELETE FROM notes; DELETE FROM events; DELETE FROM sermon_texts; END";

class HostileSchemaTest : public test_support::OpenRecordsTest {
protected:
    void SetUp() override {
        OpenRecordsTest::SetUp();
        save_note(make(2026, 3, 1), "심방 메모");
        save_sermon(make(2026, 3, 1), "은혜", "본문");
        add_event(make(2026, 3, 1), "당회");
    }

    // sqlite_master of a file this program builds afresh.
    std::string fresh_schema() const {
        const fs::path fresh_dir = root_ / "fresh";
        setup(fresh_dir);
        init_db();
        const std::string schema = rows_in(fresh_dir / "church_calendar.db", kSchemaRows);
        // Points the program back to the test's directory; otherwise the calls that follow would
        // work on the new file.
        setup(data_dir_);
        return schema;
    }

    std::vector<fs::path> kept_copies() const {
        std::vector<fs::path> copies;
        for (const auto& entry : fs::directory_iterator(data_dir_)) {
            // Copies lie in the data directory and are told from the records file by this part of
            // the name.
            if (entry.path().filename().string().find(".before-cleanup-") != std::string::npos)
                copies.push_back(entry.path());
        }
        return copies;
    }
};

TEST_F(HostileSchemaTest, ObjectsTheProgramDidNotMakeAreReportedKeptInACopyAndRemoved) {
    struct Case {
        const char* sql;
        std::vector<std::string> named;
    };
    // The names are compared as an ordered list: a table comes before its index, and a virtual
    // table before the five tables that FTS5 creates behind it for its own storage.
    const Case cases[] = {
        {kEmptyingTrigger, {"trigger evil"}},
        {"CREATE VIEW peek AS SELECT content FROM notes", {"view peek"}},
        {"CREATE TABLE stash (x); CREATE INDEX stash_x ON stash(x); INSERT INTO stash VALUES ('kept')",
         {"table stash", "index stash_x"}},
        {"CREATE INDEX idx_by_title ON events(title)", {"index idx_by_title"}},
        {"CREATE VIRTUAL TABLE spy USING fts5(x)",
         {"virtual table spy", "table spy_data", "table spy_idx", "table spy_content", "table spy_docsize",
          "table spy_config"}},
        // An old name of the program's with another body is no longer its own.
        {"CREATE TRIGGER notes_search_insert AFTER INSERT ON notes BEGIN DELETE FROM events; END",
         {"trigger notes_search_insert"}},
    };
    const std::string fresh = fresh_schema();
    const std::string rows = all_rows();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        // Copies from earlier cases would spoil the count of exactly one below.
        for (const fs::path& copy : kept_copies())
            fs::remove(copy);
        raw().exec(c.sql);
        // Taken after the foreign object is in and before init_db removes it, as this is what the
        // copy must still hold.
        const std::string hostile_schema = schema();

        const OpenResult opened = init_db();

        EXPECT_EQ(opened.removed, c.named);
        for (const std::string& name : c.named)
            EXPECT_THAT(opened.notice, HasSubstr(name));
        EXPECT_EQ(rows_of(kSchemaRows), fresh) << "only the program's own layout is left";
        EXPECT_EQ(all_rows(), rows);
        ASSERT_EQ(kept_copies().size(), 1u);
        EXPECT_EQ(opened.removed_copy, kept_copies().front());
        EXPECT_THAT(opened.notice, HasSubstr(opened.removed_copy.string()));
        EXPECT_EQ(rows_in(opened.removed_copy,
                          "SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY rowid"),
                  hostile_schema)
            << "the copy is the file as it was";
        EXPECT_TRUE(init_db().removed.empty()) << "a second start finds nothing more";
    }
    save_note(make(2026, 3, 2), "다음 메모");
    // The save above would have set off a trigger still left on notes; finding the event, the old
    // note and the new one shows that rows and search index came through.
    EXPECT_EQ(get_events(make(2026, 3, 1)).size(), 1u);
    EXPECT_EQ(search::find("심방 메").size(), 1u);
    EXPECT_EQ(search::find("다음 메").size(), 1u);
}

// Every connection refuses to run what the file holds, even before start-up removed it.
TEST_F(HostileSchemaTest, ATriggerOrViewInTheFileNeverRuns) {
    raw().exec(kEmptyingTrigger);
    raw().exec("CREATE VIEW events_view AS SELECT * FROM events");
    // This insert is the one the trigger waits for. The reads below cover what it would empty:
    // notes, sermon texts and events, and the new note too, which an AFTER INSERT trigger would
    // have deleted as well.
    save_note(make(2026, 3, 2), "트리거가 있어도");
    EXPECT_EQ(load_note(make(2026, 3, 1)), "심방 메모");
    EXPECT_EQ(load_sermon(make(2026, 3, 1)).text, "본문");
    EXPECT_EQ(get_events(make(2026, 3, 1)).size(), 1u);
    EXPECT_EQ(load_note(make(2026, 3, 2)), "트리거가 있어도");
}

TEST_F(HostileSchemaTest, LayoutVersionsOutOfRangeAreNamedAndNeverUsedAsAnIndex) {
    struct Case {
        int version;
        bool opens_read_only;
    };
    // A negative version is refused with SchemaError, while a newer one opens for reading only.
    // INT_MIN and INT_MAX are the ends of the signed 32-bit field SQLite keeps for user_version.
    const Case cases[] = {
        {-1, false}, {-5, false}, {INT_MIN, false}, {kSchemaVersion + 1, true}, {INT_MAX, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        raw().exec("PRAGMA user_version = " + std::to_string(c.version));
        // Read after the version is set, so a difference at the end could come only from init_db
        // or the refused save_note.
        const std::string bytes = read_bytes(db_file());
        if (c.opens_read_only) {
            const OpenResult opened = init_db();
            EXPECT_TRUE(opened.read_only);
            EXPECT_THAT(opened.notice, HasSubstr("layout version " + std::to_string(c.version)));
            EXPECT_THROW(save_note(make(2026, 3, 3), "x"), NewerFileError);
        } else {
            // Caught by hand because the message is checked as well: it has to name both the
            // version and the file.
            try {
                init_db();
                ADD_FAILURE() << "the file was opened";
            } catch (const SchemaError& e) {
                EXPECT_THAT(e.what(), HasSubstr("layout version " + std::to_string(c.version)));
                EXPECT_THAT(e.what(), HasSubstr(db_file().string()));
            }
        }
        EXPECT_EQ(read_bytes(db_file()), bytes);
    }
}

}  // namespace
}  // namespace harnoly::database
