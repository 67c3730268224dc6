// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Bringing records files of older layouts up to date without losing a byte,
// and leaving files of newer layouts untouched.
#include "core/records/database.hpp"
#include "core/records/search.hpp"
#include "tests/support/records_test.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>

namespace harnoly::database {
namespace {

namespace fs = std::filesystem;
using date::make;
using test_support::message_of;
using test_support::read_bytes;
using test_support::titles_of;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Every stored byte of the original tables' original columns, with each
// value's type.
constexpr const char* kOriginalRows =
    "SELECT 'n', typeof(date_key), hex(date_key), hex(content), hex(updated) FROM notes"
    " UNION ALL SELECT 's', typeof(date_key), hex(date_key), hex(text), hex(updated) FROM sermon_texts"
    " UNION ALL SELECT 'e' || id, typeof(date_key), hex(date_key), hex(title) || ':' || hex(color), "
    "hex(updated)"
    " FROM events ORDER BY 1, 3";

// Each test builds its own file and calls init_db itself, because what opening does to the file is
// the thing under test.
class SchemaTest : public test_support::RecordsTest {
protected:
    // A version-0 file built by the fixture script, plus `extra` statements.
    void make_version0_file(const std::string& extra = "") const {
        // SQLite makes the file directly, not init_db, so no migration runs on it here. The
        // connection closes when this function returns, before the test opens the file again.
        SQLite::Database db(db_file(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec(read_bytes(fs::path(HARNOLY_FIXTURES_DIR) / "records" / "version0.sql"));
        // Runs after the script, so the extra statements can change or empty tables the script
        // made.
        if (!extra.empty())
            db.exec(extra);
    }

    // The suffix goes after the whole file name rather than replacing its extension:
    // church_calendar.db gives church_calendar.db.v0.bak.
    fs::path copy_file() const { return db_file().string() + ".v0.bak"; }
};

TEST_F(SchemaTest, AVersion0FileMigratesKeepingEveryRowAndACopy) {
    make_version0_file();
    // Rows and schema have to be taken before init_db, which changes the file in place.
    const std::string rows_before = rows_of(kOriginalRows);
    const std::string schema_before = schema();
    // Guards the comparisons below: two empty listings would be equal and prove nothing.
    ASSERT_THAT(rows_before, HasSubstr("|"));

    const OpenResult opened = init_db();

    EXPECT_EQ(opened.found_version, 0);
    EXPECT_EQ(opened.version, kSchemaVersion);
    EXPECT_FALSE(opened.read_only);
    EXPECT_EQ(opened.backup, copy_file());
    EXPECT_EQ(rows_of(kOriginalRows), rows_before);
    EXPECT_EQ(rows_of("PRAGMA user_version"), std::to_string(kSchemaVersion) + "\n");
    // The copy is the file as it was: its layout, its version, its rows.
    EXPECT_EQ(rows_in(copy_file(), kOriginalRows), rows_before);
    // A 0 here shows that the copy was taken before the version was raised.
    EXPECT_EQ(rows_in(copy_file(), "PRAGMA user_version"), "0\n");
    EXPECT_EQ(rows_in(copy_file(), "SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY rowid"),
              schema_before);

    // Old rows read as what they were: all-day single events, untitled sermons.
    const std::vector<EventRecord> easter = get_events(make(2026, 4, 5));
    EXPECT_THAT(titles_of(easter), ElementsAre("부활절 연합 예배", "애찬"));
    // An empty start time stands for all day, an empty rule for no repeat, and series 0 for an
    // event that belongs to no series.
    for (const EventRecord& event : easter) {
        EXPECT_EQ(event.start_time, "");
        EXPECT_EQ(event.rule, "");
        EXPECT_EQ(event.series_id, 0);
    }
    EXPECT_EQ(load_sermon(make(2026, 4, 5)), (Sermon{"", "요한복음 20:1-18\n빈 무덤 앞에서"}));
    // Leading and trailing spaces, the tab and the CRLF must all come through, so a migration may
    // neither trim text nor change its line ends.
    EXPECT_EQ(load_note(make(2026, 4, 12)), "  앞뒤 공백\n\t둘째 줄\r\n");
}

TEST_F(SchemaTest, OpeningAgainChangesNothingAndTheCopyIsNeverReplaced) {
    make_version0_file();
    init_db();
    // Whole files are compared here rather than rows, so even a rewrite that leaves the rows equal
    // would show.
    const std::string file_bytes = read_bytes(db_file());
    const std::string copy_bytes = read_bytes(copy_file());

    const OpenResult again = init_db();
    EXPECT_EQ(again.found_version, kSchemaVersion);
    EXPECT_TRUE(again.backup.empty());
    EXPECT_EQ(read_bytes(db_file()), file_bytes);
    EXPECT_EQ(read_bytes(copy_file()), copy_bytes);

    // Another version-0 file in the same place migrates, but the first copy stays.
    fs::remove(db_file());
    // With its notes deleted, this file differs from the first one. A copy made from it would have
    // other bytes, which is how the check below can tell that the first copy was kept.
    make_version0_file("DELETE FROM notes");
    const OpenResult other = init_db();
    EXPECT_EQ(other.version, kSchemaVersion);
    // The backup path is filled in only when this opening made a copy, not when one was already
    // there.
    EXPECT_TRUE(other.backup.empty());
    EXPECT_EQ(read_bytes(copy_file()), copy_bytes);
    EXPECT_EQ(rows_of("SELECT count(*) FROM notes"), "0\n");
}

TEST_F(SchemaTest, AFileOfANewerLayoutIsReadButNeverWritten) {
    make_version0_file();
    init_db();
    // The file is first brought to the current layout, then marked one version higher and given an
    // unknown column, so it stays readable while claiming to be newer.
    raw().exec("PRAGMA user_version = " + std::to_string(kSchemaVersion + 1));
    raw().exec("ALTER TABLE events ADD COLUMN from_the_future TEXT");
    // Taken after both raw changes, as these are the bytes the refused writes must leave.
    const std::string bytes = read_bytes(db_file());
    const std::vector<EventRecord> easter = get_events(make(2026, 4, 5));

    const OpenResult opened = init_db();

    EXPECT_TRUE(opened.read_only);
    EXPECT_EQ(opened.found_version, kSchemaVersion + 1);
    EXPECT_THAT(opened.notice, HasSubstr("newer"));
    EXPECT_THAT(opened.notice, HasSubstr("read-only"));
    EXPECT_EQ(get_events(make(2026, 4, 5)), easter);
    EXPECT_EQ(load_note(make(2026, 4, 5)), "부활절 새벽 예배 🌅 — 성가대 6시 집합");

    // A row that exists, so that update_event and delete_event cannot be refused merely for an
    // unknown id.
    const std::int64_t id = easter.front().id;
    const Date day = make(2026, 4, 5);
    const std::function<void()> writes[] = {
        [&] { save_note(day, "x"); },
        [&] { save_sermon(day, "t", "x"); },
        [&] { save_sermon_text(day, "x"); },
        [&] { add_event(day, "x"); },
        [&] { update_event(id, day, EventFields{.title = "x"}); },
        [&] { delete_event(id); },
    };
    // The message is checked as well as the type. An exception of another type is not caught here
    // and fails the test.
    for (const auto& write : writes) {
        try {
            write();
            ADD_FAILURE() << "a write went through";
        } catch (const NewerFileError& e) {
            EXPECT_THAT(e.what(), HasSubstr("read-only"));
            EXPECT_THAT(e.what(), HasSubstr(db_file().string()));
        }
    }
    EXPECT_EQ(read_bytes(db_file()), bytes);
    // The one copy listed comes from the version-0 migration above.
    EXPECT_THAT(test_support::file_names_in(data_dir_),
                ElementsAre("church_calendar.db", "church_calendar.db.v0.bak"))
        << "no copy of a newer file";
}

// A migration that fails part-way is undone whole: the file keeps the layout,
// rows and version it had before that migration.
TEST_F(SchemaTest, AMigrationFailingPartWayIsUndone) {
    struct Case {
        const char* name;
        // Makes the named migration fail after its first statements ran.
        const char* obstacle;
        // The version the file is left with. The failing step is the next one, so 1 here means the
        // error names layout version 2.
        int version_after;
    };
    // Each obstacle creates something the migration itself adds, so that statement fails on a
    // duplicate. In the second case the events migration has already been completed, which leaves
    // version 1.
    const Case cases[] = {
        {"events migration", "CREATE TABLE event_exceptions (x)", 0},
        {"sermon title migration", "ALTER TABLE sermon_texts ADD COLUMN title TEXT", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(db_file());
        // The copy has to go too: an existing one is never replaced, and one left from the
        // previous case would satisfy the last check of this loop.
        fs::remove(copy_file());
        make_version0_file(c.obstacle);
        const std::string bytes = read_bytes(db_file());
        const std::string rows = rows_of(kOriginalRows);

        try {
            init_db();
            ADD_FAILURE() << "the migration went through";
        } catch (const SchemaError& e) {
            EXPECT_THAT(e.what(), HasSubstr("layout version " + std::to_string(c.version_after + 1)));
            EXPECT_THAT(e.what(), HasSubstr("undone"));
        }
        EXPECT_EQ(rows_of("PRAGMA user_version"), std::to_string(c.version_after) + "\n");
        EXPECT_EQ(rows_of(kOriginalRows), rows);
        // With version 0 kept, nothing was committed and the bytes must match. Otherwise the first
        // migration stays, so the file differs and its new rrule column is looked for instead.
        if (c.version_after == 0) {
            EXPECT_EQ(read_bytes(db_file()), bytes);
        } else {
            EXPECT_EQ(rows_of("SELECT count(*) FROM pragma_table_info('events') WHERE name = 'rrule'"),
                      "1\n");
        }
        EXPECT_TRUE(fs::exists(copy_file()));
    }
}

// A file of the layout before the search indexes: the migration indexes every
// row already there, and later writes keep the index in step.
TEST_F(SchemaTest, AVersion2FileGetsItsSearchIndexBuilt) {
    make_version0_file();
    init_db();
    // The names are read into a string first, so no query on the schema is still open while the
    // triggers are dropped.
    std::istringstream triggers(rows_of("SELECT name FROM sqlite_master WHERE type = 'trigger'"));
    for (std::string trigger; std::getline(triggers, trigger);)
        raw().exec("DROP TRIGGER " + trigger);
    for (const char* index : {"notes_search", "sermons_search", "events_search"}) {
        raw().exec(std::string("DROP TABLE ") + index);
    }
    // The indexes go first, since SQLite refuses to drop a column that an index still uses.
    for (const char* later :
         {"DROP INDEX idx_events_uid", "DROP INDEX idx_events_spans", "ALTER TABLE events DROP COLUMN uid",
          "ALTER TABLE events DROP COLUMN end_date"}) {
        raw().exec(later);  // what version 4 added
    }
    // init_db goes by this number, so it must match the layout the statements above have produced.
    raw().exec("PRAGMA user_version = 2");
    // Makes sure no trigger survived, so what the searches find must come from the migration.
    ASSERT_EQ(rows_of("SELECT count(*) FROM sqlite_master WHERE type = 'trigger'"), "0\n");
    const std::string rows = rows_of(kOriginalRows);

    const OpenResult opened = init_db();

    EXPECT_EQ(opened.found_version, 2);
    EXPECT_EQ(opened.version, kSchemaVersion);
    EXPECT_TRUE(fs::exists(db_file().string() + ".v2.bak"));
    EXPECT_EQ(rows_of(kOriginalRows), rows);
    const auto dates_of = [](const std::string& query) {
        std::vector<std::string> dates;
        for (const search::Hit& hit : search::find(query)) {
            dates.push_back(hit.date_key + " " + std::string(search::kind_key(hit.kind)));
        }
        return dates;
    };
    EXPECT_THAT(dates_of("성가대"), ElementsAre("2026-04-05 note"));
    EXPECT_THAT(dates_of("빈 무덤"), ElementsAre("2026-04-05 sermon"));
    EXPECT_THAT(dates_of("연합 예배"), ElementsAre("2026-04-05 event"));
    EXPECT_THAT(dates_of("DROP TABLE"), ElementsAre("2025-12-25 note"));
    // Replaces the note that held 성가대. The old word disappearing and the new one being found shows
    // that index upkeep works again after the migration.
    save_note(make(2026, 4, 5), "새 메모");
    EXPECT_THAT(dates_of("성가대"), ::testing::IsEmpty());
    EXPECT_THAT(dates_of("새 메모"), ElementsAre("2026-04-05 note"));
}

}  // namespace
}  // namespace harnoly::database
