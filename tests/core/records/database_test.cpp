// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/records/database.hpp"
#include "tests/support/records_test.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

namespace harnoly::database {
namespace {

namespace fs = std::filesystem;
using date::make;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Runs the records store through its public functions and looks at the result through separate
// SQLite queries, which show the tables, times and row counts those functions do not return. setup
// chooses the directory and with it the file that later calls use; init_db then creates that file
// or checks it, so a test that stores rows calls it first. Errors name the operation with its date
// or id, then the cause, then the file in parentheses, and several tests compare that text in
// full.
const Date kEaster = make(2026, 4, 5);

// Texts that must come back byte for byte, wherever the store keeps text.
const std::vector<std::string>& tricky_texts() {
    // Quotes, SQL fragments, LIKE wildcards, mixed line ends and characters of up to four bytes,
    // along with a text of 100,000 letters. The empty text is included too, which is why the round
    // trip has to supply a title of its own.
    static const std::vector<std::string> texts = {
        "",
        "주일 예배 후 당회 모임",
        "🙏✝️ 부활절 새벽 예배 🌅",
        "He said \"amen\"; she said 'so be it'.",
        "'); DROP TABLE notes; --",
        "x' OR '1'='1",
        "100% _wild_ card \\ back-slash",
        "  leading and trailing spaces \n\tsecond line\r\n",
        std::string(100000, 'a') + "끝",
    };
    return texts;
}

// "YYYY-MM-DD HH:MM:SS", the engine's datetime('now') form.
bool is_engine_time(const std::string& text) {
    // A 0 in the shape stands for any digit; every other character must match exactly. "2026-04-05
    // 09:30:00" passes, while a T in place of the space fails.
    constexpr std::string_view shape = "0000-00-00 00:00:00";
    // Equal lengths come first, since the loop indexes both texts by the same position.
    if (text.size() != shape.size())
        return false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (shape[i] == '0' ? !digit : text[i] != shape[i])
            return false;
    }
    return true;
}

using DatabaseTest = test_support::RecordsTest;
using test_support::message_of;
using test_support::read_bytes;
using test_support::titles_of;

// A full-text index over `name`'s table as sqlite_master lists it: the
// table, its shadow tables and the three triggers that keep it in step.
std::string search_index(const std::string& name) {
    // For "notes" this lists notes_search and then the five tables SQLite's full-text engine
    // creates behind it, in the order in which they appear in sqlite_master.
    const std::string index = name + "_search";
    std::string rows = "table|" + index + "\n";
    for (const char* shadow : {"data", "idx", "content", "docsize", "config"})
        rows += "table|" + index + "_" + shadow + "\n";
    // No triggers: the program keeps the index in step itself.
    return rows;
}

TEST_F(DatabaseTest, SetupCreatesOnlyTheDirectoryAndInitCreatesTheFile) {
    // The fixture has already called setup, so the directory exists while the file does not.
    EXPECT_TRUE(fs::is_directory(data_dir_));
    EXPECT_EQ(db_path(), db_file());
    EXPECT_FALSE(fs::exists(db_file()));

    setup(data_dir_.string() + "/");  // an existing directory is fine, trailing separator or not
    EXPECT_EQ(db_path(), db_file());

    init_db();
    EXPECT_TRUE(fs::is_regular_file(db_file()));
}

TEST_F(DatabaseTest, SetupAgainSwitchesToTheOtherFile) {
    init_db();
    save_note(kEaster, "first file");

    // Another directory means another file, and that file needs its own init_db before it can be
    // read.
    setup(root_ / "other");
    init_db();
    EXPECT_EQ(load_note(kEaster), "");

    // Going back needs no second init_db: the first file still has its tables and its note.
    setup(data_dir_);
    EXPECT_EQ(load_note(kEaster), "first file");
}

TEST_F(DatabaseTest, SetupRejectsAFileInPlaceOfTheDirectoryAndAMissingParent) {
    std::ofstream(root_ / "plain_file") << "not a directory";
    struct Case {
        fs::path dir;
        std::string why;
    };
    // The first path exists as a file. The second lacks its parent, and setup creates only the
    // last directory of a path, never the ones above it.
    for (const Case& c : {Case{root_ / "plain_file", "exists but is not a directory"},
                          Case{root_ / "missing" / "data",
                               "its parent '" + (root_ / "missing").string() + "' does not exist"}}) {
        SCOPED_TRACE(c.dir.string());
        const std::string message = message_of([&] { setup(c.dir); });
        EXPECT_THAT(message, HasSubstr("'" + c.dir.string() + "'"));
        EXPECT_THAT(message, HasSubstr(c.why));
        EXPECT_EQ(db_path(), db_file()) << "a failed setup keeps the previous file";
    }
    // The refused call must not have begun creating the missing parent either.
    EXPECT_FALSE(fs::exists(root_ / "missing"));
}

TEST_F(DatabaseTest, SetupReportsALackingPermission) {
    const fs::path locked_parent = root_ / "locked";
    fs::create_directory(locked_parent);
    // Without write permission on the parent, no directory can be created in it.
    fs::permissions(locked_parent, fs::perms::owner_read | fs::perms::owner_exec);
    // An administrator is not bound by the mode bits, and setup would then succeed. Asking the
    // system directly covers this whatever the user is called.
    if (::access(locked_parent.c_str(), W_OK) == 0)
        GTEST_SKIP() << "directory modes do not restrict this user";

    EXPECT_EQ(message_of([&] { setup(locked_parent / "data"); }),
              "database setup: cannot create directory '" + (locked_parent / "data").string() +
                  "': Permission denied");
    EXPECT_EQ(db_path(), db_file());
}

TEST_F(DatabaseTest, InitCreatesTheSchemaInOrderAndASecondInitChangesNothing) {
    const OpenResult opened = init_db();
    // A file that did not exist counts as version 0, the value SQLite gives user_version in a new
    // database.
    EXPECT_EQ(opened.found_version, 0);
    EXPECT_EQ(opened.version, kSchemaVersion);
    EXPECT_FALSE(opened.read_only);
    EXPECT_TRUE(opened.backup.empty()) << "a new file needs no copy";
    EXPECT_FALSE(fs::exists(db_file().string() + ".v0.bak"));

    // Ordered by rowid, so the list follows the order of creation, and a new table or index has to
    // be entered at its own place. The name filter leaves out SQLite's internal entries, such as
    // the table behind AUTOINCREMENT.
    EXPECT_EQ(rows_of("SELECT type, name FROM sqlite_master WHERE name NOT LIKE 'sqlite%' ORDER BY rowid"),
              "table|notes\ntable|events\nindex|idx_events_date\ntable|sermon_texts\n"
              "index|idx_events_series_start\nindex|idx_events_series_member\ntable|event_exceptions\n" +
                  search_index("notes") + search_index("sermons") + search_index("events") +
                  "index|idx_events_single_day\nindex|idx_events_uid\nindex|idx_events_spans\n"
                  "table|sermon_passages\nindex|idx_sermon_passages_book\nindex|idx_sermon_passages_date\n"
                  "table|sermon_series\ntable|alert_checks\ntable|announcements\n"
                  "table|sync_collections\ntable|sync_items\nindex|idx_sync_items_href\n"
                  "index|idx_sync_items_pending\nindex|idx_events_conflicts\n");
    // The version is kept in the file itself, where the next init_db finds it.
    EXPECT_EQ(rows_of("PRAGMA user_version"), std::to_string(kSchemaVersion) + "\n");
    // One line per column: name|type|not null|default|primary key position.
    auto columns_of = [&](const std::string& table) {
        // "notnull" is quoted because SQL also knows it as an operator. The default is returned as
        // SQL text, so an empty string shows as two quote marks.
        return rows_of("SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info('" + table +
                       "')");
    };
    EXPECT_EQ(columns_of("notes"),
              "date_key|TEXT|0|NULL|1\n"
              "content|TEXT|1|''|0\n"
              "updated|TEXT|1|datetime('now')|0\n");
    // The columns are compared in their stored order, so inserting one in the middle fails as
    // surely as leaving one out.
    EXPECT_EQ(columns_of("events"),
              "id|INTEGER|0|NULL|1\n"
              "date_key|TEXT|1|NULL|0\n"
              "title|TEXT|1|NULL|0\n"
              "color|TEXT|1|'#1565C0'|0\n"
              "updated|TEXT|1|datetime('now')|0\n"
              "start_time|TEXT|1|''|0\n"
              "end_time|TEXT|1|''|0\n"
              "place|TEXT|1|''|0\n"
              "details|TEXT|1|''|0\n"
              "rrule|TEXT|1|''|0\n"
              "series_id|INTEGER|0|NULL|0\n"
              "original_date|TEXT|0|NULL|0\n"
              "uid|TEXT|1|''|0\n"
              "end_date|TEXT|1|''|0\n"
              "alerts|TEXT|1|''|0\n"
              "conflict_of|TEXT|1|''|0\n"
              "conflict_fields|TEXT|1|''|0\n");
    EXPECT_EQ(columns_of("sermon_texts"),
              "date_key|TEXT|0|NULL|1\n"
              "text|TEXT|1|''|0\n"
              "updated|TEXT|1|datetime('now')|0\n"
              "title|TEXT|1|''|0\n");
    // The last figures, 1 and 2, make the date and the series one key together: different series
    // may each have an exception on the same date, but one series only once.
    EXPECT_EQ(columns_of("event_exceptions"),
              "date_key|TEXT|1|NULL|1\n"
              "series_id|INTEGER|1|NULL|2\n");
    EXPECT_EQ(columns_of("announcements"),
              "date_key|TEXT|0|NULL|1\n"
              "text|TEXT|1|''|0\n"
              "updated|TEXT|1|datetime('now')|0\n");
    // Column listings do not show AUTOINCREMENT, so it is looked for in the stored CREATE
    // statement. Deleted ids stay unused because of it.
    EXPECT_THAT(rows_of("SELECT sql FROM sqlite_master WHERE name = 'events'"), HasSubstr("AUTOINCREMENT"));
    // Not unique, since a day may hold several events.
    EXPECT_EQ(rows_of("SELECT \"unique\" FROM pragma_index_list('events') WHERE name = 'idx_events_date'"),
              "0\n");
    EXPECT_EQ(rows_of("SELECT name FROM pragma_index_info('idx_events_date')"), "date_key\n");

    // Gives the second init_db some rows it could damage.
    save_note(kEaster, "kept");
    add_event(kEaster, "부활절 연합 예배");
    const std::string schema_before = schema();
    const std::string rows_before = all_rows();
    const std::string bytes_before = read_bytes(db_file());
    const OpenResult again = init_db();
    EXPECT_EQ(again.found_version, kSchemaVersion);
    EXPECT_EQ(schema(), schema_before);
    EXPECT_EQ(all_rows(), rows_before);
    // Comparing bytes goes further than comparing schema and rows: the second init_db may not
    // write to the file at all.
    EXPECT_EQ(read_bytes(db_file()), bytes_before);
}

// A file whose original table lacks a column would fail later, on a save the
// user believes made; it is refused when opened instead, and left as it is.
TEST_F(DatabaseTest, InitRefusesAnOriginalTableLackingAColumn) {
    struct Case {
        const char* create;
        const char* table;
        const char* column;
    };
    // Each file holds a single table with at least one column left out, and the message names the
    // first one that is lacking: the events table has neither color nor updated, and color is
    // reported.
    const Case cases[] = {
        {"CREATE TABLE notes (date_key TEXT PRIMARY KEY, body TEXT)", "notes", "content"},
        {"CREATE TABLE events (id INTEGER PRIMARY KEY, date_key TEXT, title TEXT)", "events", "color"},
        {"CREATE TABLE sermon_texts (date_key TEXT PRIMARY KEY, text TEXT)", "sermon_texts", "updated"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        // Removes the file of the previous case so that each starts with its own table alone.
        fs::remove(db_file());
        {
            // This connection closes at the end of the block, before the bytes are read and
            // init_db opens the file.
            SQLite::Database db(db_file(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            db.exec(c.create);
        }
        const std::string bytes_before = read_bytes(db_file());
        const std::string message = message_of([] { init_db(); });
        EXPECT_THAT(message,
                    HasSubstr(std::string("table '") + c.table + "' lacks its column '" + c.column + "'"));
        EXPECT_THAT(message, HasSubstr("(" + db_file().string() + ")"));
        EXPECT_EQ(read_bytes(db_file()), bytes_before);
        // The refusal comes before any copy is made, so no backup file is left beside the
        // original.
        EXPECT_FALSE(fs::exists(db_file().string() + ".v0.bak"));
    }
}

// Notes and sermon texts follow the same rules but live in different tables and columns. Function
// pointers let one test body run over both.
struct DailyText {
    const char* name;
    void (*save)(Date, std::string_view);
    std::string (*load)(Date);
    const char* table;
    const char* column;
};

const DailyText kDailyTexts[] = {
    {"note", save_note, load_note, "notes", "content"},
    {"sermon text", save_sermon_text, load_sermon_text, "sermon_texts", "text"},
};

TEST_F(DatabaseTest, DailyTextIsEmptyWhenNeverSavedOrSavedEmpty) {
    init_db();
    for (const DailyText& kind : kDailyTexts) {
        SCOPED_TRACE(kind.name);
        EXPECT_EQ(kind.load(kEaster), "");
        kind.save(kEaster, "");
        EXPECT_EQ(kind.load(kEaster), "");
        // Saving an empty text still writes a row. load returns "" with or without it, so only a
        // query of the table shows the difference.
        EXPECT_EQ(rows_of(std::string("SELECT date_key, ") + kind.column + " FROM " + kind.table),
                  "2026-04-05|\n");
    }
}

TEST_F(DatabaseTest, SavingAgainKeepsOneRowWithTheNewTextAndTime) {
    init_db();
    const Date other_day = make(2026, 4, 6);
    for (const DailyText& kind : kDailyTexts) {
        SCOPED_TRACE(kind.name);
        const std::string table = kind.table;
        kind.save(kEaster, "first");
        kind.save(other_day, "other day");
        // The engine's time has a resolution of one second, so two saves in quick succession could
        // carry the same time. Setting it far back makes the renewal visible.
        raw().exec("UPDATE " + table + " SET updated = '2000-01-01 00:00:00'");
        // Taken from the engine's own clock, so that it can be compared with the time it writes.
        const std::string before = raw().execAndGet("SELECT datetime('now')").getString();

        kind.save(kEaster, "second");

        EXPECT_EQ(kind.load(kEaster), "second");
        EXPECT_EQ(kind.load(other_day), "other day");
        EXPECT_EQ(
            raw().execAndGet("SELECT count(*) FROM " + table + " WHERE date_key = '2026-04-05'").getInt(), 1);
        const std::string updated =
            raw().execAndGet("SELECT updated FROM " + table + " WHERE date_key = '2026-04-05'").getString();
        EXPECT_TRUE(is_engine_time(updated)) << updated;
        // The fixed-width form sorts as text in order of time. Equal is allowed, since the save
        // may fall within the same second.
        EXPECT_GE(updated, before);
        // The other day keeps the year 2000, which shows that the save touched only its own row.
        EXPECT_EQ(
            raw().execAndGet("SELECT updated FROM " + table + " WHERE date_key = '2026-04-06'").getString(),
            "2000-01-01 00:00:00");
    }
}

TEST_F(DatabaseTest, TextsRoundTripByteForByte) {
    init_db();
    // Each text gets a day of its own. The list is short enough to stay within January, which the
    // month query below relies on.
    Date day = make(2026, 1, 1);
    for (const std::string& text : tricky_texts()) {
        SCOPED_TRACE(text.substr(0, 40));
        save_note(day, text);
        save_sermon_text(day, text + " (sermon)");
        // Blank titles are refused; every other title comes back as given.
        const std::string title = text.empty() ? "x" : text;
        // The fields are given by position: colour, place and details receive the text, and the
        // empty entries between and after them stay unset.
        EventFields fields{title, text, "", "", text, text, ""};
        add_event(day, fields);
        EXPECT_EQ(load_note(day), text);
        EXPECT_EQ(load_sermon_text(day), text + " (sermon)");
        const std::vector<EventRecord> events = get_events(day);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].title, title);
        EXPECT_EQ(events[0].place, text);
        EXPECT_EQ(events[0].details, text);
        EXPECT_EQ(events[0].color, text);
        // The month query must return the same records as the query for a single day, not merely
        // the same titles.
        EXPECT_EQ(get_events_for_month(2026, 1).at(date::date_key(day)), events);
        day = date::add_days(day, 1);
    }
    EXPECT_EQ(rows_of("SELECT count(*) FROM notes"), std::to_string(tricky_texts().size()) + "\n");
}

TEST_F(DatabaseTest, NotesAndSermonTextsAreKeptApart) {
    init_db();
    save_note(kEaster, "note only");
    EXPECT_EQ(load_sermon_text(kEaster), "");
    save_sermon_text(kEaster, "요한복음 20:1-18");
    EXPECT_EQ(load_note(kEaster), "note only");
    EXPECT_EQ(load_sermon_text(kEaster), "요한복음 20:1-18");
}

TEST_F(DatabaseTest, ASermonKeepsItsTitleWhenOnlyTheTextIsSaved) {
    init_db();
    // Without a row both title and text are empty, which equals a default Sermon.
    EXPECT_EQ(load_sermon(kEaster), Sermon{});
    save_sermon(kEaster, "빈 무덤 앞에서", "요한복음 20:1-18");
    EXPECT_EQ(load_sermon(kEaster), (Sermon{"빈 무덤 앞에서", "요한복음 20:1-18"}));

    // Saves the text alone; the title already in the row has to remain.
    save_sermon_text(kEaster, "고쳐 쓴 원고");
    EXPECT_EQ(load_sermon(kEaster), (Sermon{"빈 무덤 앞에서", "고쳐 쓴 원고"}));
    EXPECT_EQ(load_sermon_text(kEaster), "고쳐 쓴 원고");

    // Emptying both through save_sermon clears the title as well, but the row itself stays, as the
    // count shows.
    save_sermon(kEaster, "", "");
    EXPECT_EQ(load_sermon(kEaster), Sermon{});
    EXPECT_EQ(rows_of("SELECT count(*) FROM sermon_texts"), "1\n");
}

// Another writer may have saved since the text was loaded: the save goes
// through only over the text it was loaded with.
TEST_F(DatabaseTest, CompareAndSaveWritesOnlyOverTheLoadedText) {
    init_db();
    struct Case {
        const char* name;
        std::optional<std::string> stored;  // none: no row at all
        std::string loaded;
        bool saves;
    };
    // A day without a row counts as empty text: loading "" and saving goes through, while a text
    // loaded earlier and gone since is a conflict. The comparison is exact, so "a\r\nb" and "a\nb"
    // are different texts.
    const Case cases[] = {
        {"no row, loaded empty", std::nullopt, "", true},
        {"no row, loaded text", std::nullopt, "gone", false},
        {"row as loaded", "첫 메모\r\n", "첫 메모\r\n", true},
        {"row changed elsewhere", "다른 창에서 고침", "첫 메모", false},
        {"row emptied elsewhere", "", "첫 메모", false},
        {"loaded differs only in line ends", "a\r\nb", "a\nb", false},
    };
    Date day = make(2026, 3, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.stored) {
            save_note(day, *c.stored);
            save_sermon(day, *c.stored + " title", *c.stored);
        }
        const std::string stored = c.stored.value_or("");
        const Sermon stored_sermon = c.stored ? Sermon{stored + " title", stored} : Sermon{};
        // A case that should save gets exactly the stored title and text. A case that should not
        // gets a title and text made from what was loaded, and these differ from the stored ones.
        const Sermon loaded_sermon = c.saves ? stored_sermon : Sermon{c.loaded + " title", c.loaded};

        // No value means the text was saved. Otherwise the stored text comes back, so that the
        // caller can show it without loading again.
        const std::optional<std::string> note_left = save_note_if_unchanged(day, c.loaded, "새 글");
        const std::optional<Sermon> sermon_left =
            save_sermon_if_unchanged(day, loaded_sermon, Sermon{"새 제목", "새 원고"});

        if (c.saves) {
            EXPECT_EQ(note_left, std::nullopt);
            EXPECT_EQ(sermon_left, std::nullopt);
            EXPECT_EQ(load_note(day), "새 글");
            EXPECT_EQ(load_sermon(day), (Sermon{"새 제목", "새 원고"}));
        } else {
            // With no row at all, the text handed back is the empty one.
            EXPECT_EQ(note_left, stored);
            EXPECT_EQ(sermon_left, stored_sermon);
            EXPECT_EQ(load_note(day), stored);
            EXPECT_EQ(load_sermon(day), stored_sermon);
        }
        // A new day for each case, so that no case finds a row left by the one before.
        day = date::add_days(day, 1);
    }
    // A title changed elsewhere is a change though the text is the same.
    save_sermon(day, "그 창의 제목", "원고");
    // The loop has moved on to an unused day, so the row compared here is the one just saved.
    EXPECT_EQ(save_sermon_if_unchanged(day, Sermon{"이 창의 제목", "원고"}, Sermon{"x", "y"}),
              (Sermon{"그 창의 제목", "원고"}));
}

TEST_F(DatabaseTest, EventsComeBackInTheOrderAdded) {
    init_db();
    const Date next_day = make(2026, 4, 6);
    add_event(kEaster, "새벽 예배", "#ffd700");
    // Added between the events of the other day, so the query has to select by date and cannot
    // rely on neighbouring rows.
    add_event(next_day, "다음 날");
    add_event(kEaster, "성가대");
    add_event(kEaster, "애찬", "#C62828");

    const std::vector<EventRecord> events = get_events(kEaster);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_THAT(titles_of(events), ElementsAre("새벽 예배", "성가대", "애찬"));
    // Events of one day are listed in the order of their ids, and these rise with each event
    // added.
    EXPECT_LT(events[0].id, events[1].id);
    EXPECT_LT(events[1].id, events[2].id);
    EXPECT_EQ(events[0].color, "#ffd700");
    // Added without a colour, so it gets the default.
    EXPECT_EQ(events[1].color, "#1565C0");
    for (const EventRecord& event : events)
        EXPECT_EQ(event.date_key, "2026-04-05");
    EXPECT_THAT(titles_of(get_events(next_day)), ElementsAre("다음 날"));
    EXPECT_THAT(get_events(make(2026, 4, 7)), IsEmpty());
}

TEST_F(DatabaseTest, IdsAreNeverReusedAfterTheHighestIsDeleted) {
    init_db();
    add_event(kEaster, "a");
    add_event(kEaster, "b");
    const std::int64_t highest = get_events(kEaster).back().id;
    // Without AUTOINCREMENT SQLite would take the highest remaining id plus one, and the next
    // event would receive the deleted id again.
    delete_event(highest);
    EXPECT_THAT(titles_of(get_events(kEaster)), ElementsAre("a"));

    add_event(kEaster, "c");
    EXPECT_GT(get_events(kEaster).back().id, highest);
}

TEST_F(DatabaseTest, DeletingAMissingIdChangesNothing) {
    init_db();
    add_event(kEaster, "a");
    add_event(kEaster, "b");
    const std::vector<EventRecord> events = get_events(kEaster);
    const std::string before = all_rows();

    // One id past the highest, then zero and a negative one. The types are spelled out because the
    // braces need a single type.
    for (const std::int64_t missing : {events.back().id + 1, std::int64_t{0}, std::int64_t{-1}}) {
        EXPECT_NO_THROW(delete_event(missing)) << missing;
    }
    // Every row is compared, so a delete that hit some other event would show.
    EXPECT_EQ(all_rows(), before);

    delete_event(events.front().id);
    EXPECT_THAT(titles_of(get_events(kEaster)), ElementsAre("b"));
}

TEST_F(DatabaseTest, MonthQueryGroupsByDayInDateThenAddedOrder) {
    init_db();
    // Added out of date order and mixed with the last day of the month before and the first of the
    // month after, so both the sorting and the limits of the month are tried.
    add_event(make(2026, 1, 20), "20-a");
    add_event(make(2026, 1, 3), "3-a");
    add_event(make(2025, 12, 31), "last year");
    add_event(make(2026, 1, 20), "20-b");
    add_event(make(2026, 2, 1), "next month");
    add_event(make(2026, 1, 31), "31-a");
    add_event(make(2026, 1, 3), "3-b");

    const auto month = get_events_for_month(2026, 1);
    std::vector<std::string> keys;
    for (const auto& [key, events] : month) {
        keys.push_back(key);
        // The list for a day must equal what get_events returns for that date.
        EXPECT_EQ(events, get_events(*date::parse_date_key(key))) << key;
    }
    EXPECT_THAT(keys, ElementsAre("2026-01-03", "2026-01-20", "2026-01-31"));
    EXPECT_THAT(titles_of(month.at("2026-01-03")), ElementsAre("3-a", "3-b"));
    EXPECT_THAT(titles_of(month.at("2026-01-20")), ElementsAre("20-a", "20-b"));
}

TEST_F(DatabaseTest, MonthQueryIsEmptyForMonthsWithoutEventsAndOutOfRange) {
    init_db();
    // The filled months are easily confused when a number is matched without padding: 1 is also
    // the beginning of 10, 11 and 12.
    for (const unsigned m : {1u, 2u, 10u, 11u, 12u})
        add_event(make(2026, m, 1), "x");
    struct Case {
        int year, month;
    };
    // Month numbers outside 1 to 12 give an empty result, not an error. January 2025 checks that
    // the year is compared too.
    for (const Case& c : {Case{2026, 3}, Case{2026, 0}, Case{2026, 13}, Case{2026, -1}, Case{2025, 1}}) {
        EXPECT_THAT(get_events_for_month(c.year, c.month), IsEmpty()) << c.year << "-" << c.month;
    }
}

TEST_F(DatabaseTest, WrittenDaysAreTheMonthsDatesWithANoteOrSermonTextThatSaysSomething) {
    init_db();
    save_note(make(2026, 1, 1), "설교 준비");
    save_sermon_text(make(2026, 1, 1), "요한복음 3:16");  // both: listed once
    save_sermon_text(make(2026, 1, 12), "시편 23");
    save_note(make(2026, 1, 31), "x");
    save_note(make(2026, 1, 5), "");        // emptied again
    save_note(make(2026, 1, 6), " \n\t ");  // white space only
    save_note(make(2025, 12, 31), "last year");
    save_note(make(2026, 2, 1), "next month");
    add_event(make(2026, 1, 20), "an event is not a text");

    // A day with both a note and a sermon text appears once, and the days come in date order
    // although notes and sermons are stored apart.
    EXPECT_THAT(get_written_days(2026, 1), ElementsAre("2026-01-01", "2026-01-12", "2026-01-31"));
    EXPECT_THAT(get_written_days(2026, 3), IsEmpty());
    EXPECT_THAT(get_written_days(2026, 13), IsEmpty());
}

TEST_F(DatabaseTest, WrittenDaysFailLikeTheOtherQueriesWithoutTables) {
    try {
        // init_db is left out on purpose, so the file has no tables and the query must fail under
        // its own name and month.
        get_written_days(2026, 1);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), HasSubstr("get_written_days 2026-01"));
    }
}

TEST_F(DatabaseTest, MonthQueryIgnoresLookalikeKeys) {
    init_db();
    add_event(make(2026, 1, 5), "real");
    // add_event always writes padded keys, so these go in by plain SQL. They include a month
    // without its zero, a longer year, a letter in front and a month without a day.
    for (const char* key :
         {"2026-1-05", "2026-10-01", "2026-11-15", "12026-01-05", "x2026-01-05", "2026-01", "2026_01-05"}) {
        insert_raw_event(key, key);
    }
    const auto january = get_events_for_month(2026, 1);
    ASSERT_EQ(january.size(), 1u);
    EXPECT_THAT(titles_of(january.at("2026-01-05")), ElementsAre("real"));
    // Of these keys 2026-10-01 is a proper October date and has to be found there, while 2026-1-05
    // belongs to neither month.
    const auto october = get_events_for_month(2026, 10);
    ASSERT_EQ(october.size(), 1u);
    EXPECT_THAT(titles_of(october.at("2026-10-01")), ElementsAre("2026-10-01"));
}

TEST_F(DatabaseTest, YearsBelowOneThousandArePaddedToFourDigits) {
    init_db();
    struct Case {
        Date day;
        const char* key;
    };
    // Keys are compared as text, where 999-03-05 would sort after 2026-01-01; the leading zero
    // keeps the order of time.
    for (const Case& c : {Case{make(999, 3, 5), "0999-03-05"}, Case{make(33, 4, 5), "0033-04-05"},
                          Case{make(1, 12, 25), "0001-12-25"}}) {
        SCOPED_TRACE(c.key);
        add_event(c.day, c.key);
        save_note(c.day, c.key);
        // Looks for the stored key itself, because a load could succeed with an unpadded key if
        // the save had used the same one.
        EXPECT_EQ(rows_of(std::string("SELECT count(*) FROM events WHERE date_key = '") + c.key + "'"),
                  "1\n");
        EXPECT_EQ(load_note(c.day), c.key);
        const auto month = get_events_for_month(date::year_of(c.day), date::month_of(c.day));
        ASSERT_EQ(month.size(), 1u);
        EXPECT_THAT(titles_of(month.at(c.key)), ElementsAre(c.key));
    }
}

TEST_F(DatabaseTest, AWriteBlockedByAnotherLockFailsAndLeavesRowsUnchanged) {
    init_db();
    save_note(kEaster, "before");
    SQLite::Database blocker = raw();
    // Held by this same thread, so the lock cannot be released during the save, and the save has
    // to give up.
    blocker.exec("BEGIN EXCLUSIVE");

    EXPECT_EQ(message_of([] { save_note(kEaster, "after"); }),
              "save_note 2026-04-05: database is locked (" + db_file().string() +
                  "); another program is using the file, try again in a moment");

    // Ends the lock first, since reading is blocked by it as well.
    blocker.exec("ROLLBACK");
    EXPECT_EQ(load_note(kEaster), "before");
    EXPECT_EQ(rows_of("SELECT count(*) FROM notes"), "1\n");
}

TEST_F(DatabaseTest, AWriteWaitsForALockReleasedSoon) {
    init_db();
    SQLite::Database blocker = raw();
    blocker.exec("BEGIN EXCLUSIVE");
    // Ends the lock after 200 milliseconds, while the save below is already waiting for it.
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        blocker.exec("ROLLBACK");
    });
    // The macro catches an exception here. If one escaped, the thread would be destroyed before
    // join and the program would end.
    EXPECT_NO_THROW(save_note(kEaster, "after the wait"));
    release.join();
    EXPECT_EQ(load_note(kEaster), "after the wait");
}

TEST_F(DatabaseTest, AFileThatIsNotADatabaseFailsEveryOperation) {
    // Longer than a database header and without its opening text, so SQLite recognises it as no
    // database of its own.
    const std::string junk(4096, 'j');
    std::ofstream(db_file(), std::ios::binary) << junk;
    struct Case {
        const char* operation;
        std::function<void()> run;
    };
    // Each operation meets the bad file on its first access, before any row matters; id 7
    // therefore need not exist.
    const Case cases[] = {
        {"init_db", [] { init_db(); }},
        {"save_note 2026-04-05", [] { save_note(kEaster, "x"); }},
        {"load_note 2026-04-05", [] { load_note(kEaster); }},
        {"save_sermon_text 2026-04-05", [] { save_sermon_text(kEaster, "x"); }},
        {"load_sermon_text 2026-04-05", [] { load_sermon_text(kEaster); }},
        {"add_event 2026-04-05", [] { add_event(kEaster, "x"); }},
        {"get_events 2026-04-05", [] { get_events(kEaster); }},
        {"delete_event 7", [] { delete_event(7); }},
        {"get_events_for_month 2026-04", [] { get_events_for_month(2026, 4); }},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(message_of(c.run),
                  std::string(c.operation) + ": file is not a database (" + db_file().string() + ")");
    }
    // None of the operations, init_db included, may replace or extend the foreign file.
    EXPECT_EQ(read_bytes(db_file()), junk);
}

TEST_F(DatabaseTest, AReadOnlyFileFailsEveryWriteAndLeavesRowsUnchanged) {
    init_db();
    save_note(kEaster, "kept");
    save_sermon_text(kEaster, "kept");
    add_event(kEaster, "kept");
    // Taken before the file is locked, so that the delete below aims at a row that exists.
    const std::int64_t id = get_events(kEaster).front().id;
    const std::string before = all_rows();
    fs::permissions(db_file(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // For a user whom file modes do not hold back, the writes would succeed and the test would
    // prove nothing.
    if (::access(db_file().c_str(), W_OK) == 0)
        GTEST_SKIP() << "file modes do not restrict this user";

    struct Case {
        const char* operation;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"save_note 2026-04-05", [] { save_note(kEaster, "lost"); }},
        {"save_sermon_text 2026-04-05", [] { save_sermon_text(kEaster, "lost"); }},
        {"add_event 2026-04-05", [] { add_event(kEaster, "lost"); }},
        {"delete_event", [id] { delete_event(id); }},
    };
    for (const Case& c : cases) {
        const std::string message = message_of(c.run);
        EXPECT_THAT(message, HasSubstr(c.operation));
        // SQLite's own word for the cause, passed on in the message.
        EXPECT_THAT(message, HasSubstr("readonly"));
    }
    // Reading still works on the file, and the rows are those from before the failed writes.
    EXPECT_EQ(load_note(kEaster), "kept");
    EXPECT_EQ(all_rows(), before);
}

}  // namespace
}  // namespace harnoly::database
