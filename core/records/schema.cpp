// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/records/schema.hpp"

#include <SQLiteCpp/Backup.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <system_error>
#include <vector>

namespace harnoly::database::schema {
namespace {

namespace fs = std::filesystem;

// Version 0: the tables every earlier program wrote. Other programs may still
// read them, so their columns are never changed or dropped.
constexpr const char* kOriginalSchema[] = {
    "CREATE TABLE IF NOT EXISTS notes ("
    "date_key TEXT PRIMARY KEY, "
    "content TEXT NOT NULL DEFAULT '', "
    "updated TEXT NOT NULL DEFAULT (datetime('now')))",

    "CREATE TABLE IF NOT EXISTS events ("
    "id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "date_key TEXT NOT NULL, "
    "title TEXT NOT NULL, "
    "color TEXT NOT NULL DEFAULT '#1565C0', "
    "updated TEXT NOT NULL DEFAULT (datetime('now')))",

    "CREATE INDEX IF NOT EXISTS idx_events_date ON events(date_key)",

    "CREATE TABLE IF NOT EXISTS sermon_texts ("
    "date_key TEXT PRIMARY KEY, "
    "text TEXT NOT NULL DEFAULT '', "
    "updated TEXT NOT NULL DEFAULT (datetime('now')))",
};

struct OriginalTable {
    const char* name;
    std::initializer_list<const char*> columns;
};

constexpr OriginalTable kOriginalTables[] = {
    {"notes", {"date_key", "content", "updated"}},
    {"events", {"id", "date_key", "title", "color", "updated"}},
    {"sermon_texts", {"date_key", "text", "updated"}},
};

// Version 1: event times, place, details and repeats. A series is an event
// with a rule; a changed occurrence is a single event pointing at its series
// and the date it replaces; skipped dates live in event_exceptions.
constexpr const char* kEventDetails[] = {
    "ALTER TABLE events ADD COLUMN start_time TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE events ADD COLUMN end_time TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE events ADD COLUMN place TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE events ADD COLUMN details TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE events ADD COLUMN rrule TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE events ADD COLUMN series_id INTEGER",
    "ALTER TABLE events ADD COLUMN original_date TEXT",
    "CREATE INDEX idx_events_series_start ON events(date_key) WHERE rrule <> ''",
    "CREATE INDEX idx_events_series_member ON events(series_id) WHERE series_id IS NOT NULL",
    "CREATE TABLE event_exceptions ("
    "date_key TEXT NOT NULL, "
    "series_id INTEGER NOT NULL, "
    "PRIMARY KEY (date_key, series_id))",
};

// Version 2: a title for each sermon.
constexpr const char* kSermonTitles[] = {
    "ALTER TABLE sermon_texts ADD COLUMN title TEXT NOT NULL DEFAULT ''",
};

// Version 3: full-text indexes (trigram, so Korean and words inside words are
// found) over notes, sermons and events. Each index keeps its own copy of the
// text, keyed by its row's rowid, so a stale entry can always be deleted by
// rowid alone; triggers keep it in step and the migration fills it.
constexpr const char* kSearchIndexes[] = {
    "CREATE VIRTUAL TABLE notes_search USING fts5(content, tokenize = 'trigram')",
    "CREATE TRIGGER notes_search_insert AFTER INSERT ON notes BEGIN"
    " DELETE FROM notes_search WHERE rowid = new.rowid;"
    " INSERT INTO notes_search (rowid, content) VALUES (new.rowid, new.content); END",
    "CREATE TRIGGER notes_search_update AFTER UPDATE ON notes BEGIN"
    " DELETE FROM notes_search WHERE rowid = old.rowid;"
    " INSERT INTO notes_search (rowid, content) VALUES (new.rowid, new.content); END",
    "CREATE TRIGGER notes_search_delete AFTER DELETE ON notes BEGIN"
    " DELETE FROM notes_search WHERE rowid = old.rowid; END",
    "INSERT INTO notes_search (rowid, content) SELECT rowid, content FROM notes",

    "CREATE VIRTUAL TABLE sermons_search USING fts5(title, text, tokenize = 'trigram')",
    "CREATE TRIGGER sermons_search_insert AFTER INSERT ON sermon_texts BEGIN"
    " DELETE FROM sermons_search WHERE rowid = new.rowid;"
    " INSERT INTO sermons_search (rowid, title, text) VALUES (new.rowid, new.title, new.text); END",
    "CREATE TRIGGER sermons_search_update AFTER UPDATE ON sermon_texts BEGIN"
    " DELETE FROM sermons_search WHERE rowid = old.rowid;"
    " INSERT INTO sermons_search (rowid, title, text) VALUES (new.rowid, new.title, new.text); END",
    "CREATE TRIGGER sermons_search_delete AFTER DELETE ON sermon_texts BEGIN"
    " DELETE FROM sermons_search WHERE rowid = old.rowid; END",
    "INSERT INTO sermons_search (rowid, title, text) SELECT rowid, title, text FROM sermon_texts",

    "CREATE VIRTUAL TABLE events_search USING fts5(title, place, details, tokenize = 'trigram')",
    "CREATE TRIGGER events_search_insert AFTER INSERT ON events BEGIN"
    " DELETE FROM events_search WHERE rowid = new.id;"
    " INSERT INTO events_search (rowid, title, place, details) VALUES (new.id, new.title, new.place, "
    "new.details);"
    " END",
    "CREATE TRIGGER events_search_update AFTER UPDATE ON events BEGIN"
    " DELETE FROM events_search WHERE rowid = old.id;"
    " INSERT INTO events_search (rowid, title, place, details) VALUES (new.id, new.title, new.place, "
    "new.details);"
    " END",
    "CREATE TRIGGER events_search_delete AFTER DELETE ON events BEGIN"
    " DELETE FROM events_search WHERE rowid = old.id; END",
    "INSERT INTO events_search (rowid, title, place, details) SELECT id, title, place, details FROM events",
};

// Version 4: the single events of a day in the order a day lists them, so
// that a month grid counts a crowded month's events and reads each day's
// first few on the index alone. A file that already has it keeps it.
constexpr const char* kSingleEventDays[] = {
    "CREATE INDEX IF NOT EXISTS idx_events_single_day ON events(date_key, start_time) WHERE rrule = ''",
};

// Entry i takes a file from version i to version i + 1.
constexpr std::array<std::span<const char* const>, 4> kMigrations = {kEventDetails, kSermonTitles,
                                                                     kSearchIndexes, kSingleEventDays};
static_assert(kMigrations.size() == kSchemaVersion);

int version_of(SQLite::Database& db) { return db.execAndGet("PRAGMA user_version").getInt(); }

bool has_tables(SQLite::Database& db) {
    return db.execAndGet("SELECT count(*) FROM sqlite_master WHERE type = 'table'").getInt() > 0;
}

void check_original_columns(SQLite::Database& db, const fs::path& path) {
    SQLite::Statement columns(db, "SELECT name FROM pragma_table_info(?)");
    for (const OriginalTable& table : kOriginalTables) {
        columns.reset();
        columns.bind(1, table.name);
        std::vector<std::string> present;
        while (columns.executeStep())
            present.push_back(columns.getColumn(0).getString());
        if (present.empty())
            continue;  // created below
        for (const char* column : table.columns) {
            if (std::find(present.begin(), present.end(), column) == present.end()) {
                throw SchemaError(std::string("init_db: table '") + table.name + "' lacks its column '" +
                                  column + "', so this program cannot use the file (" + path.string() + ")");
            }
        }
    }
}

// Copies the file through SQLite's backup, under a temporary name renamed
// into place at the end, so a broken copy never takes the final name. False
// when a copy of that version is already kept: the first one stays.
bool keep_copy(SQLite::Database& db, const fs::path& path, int version) {
    const fs::path target = backup_path(path, version);
    std::error_code ec;
    if (fs::exists(target, ec))
        return false;
    fs::path partial = target;
    partial += ".partial";
    fs::remove(partial, ec);
    try {
        {
            SQLite::Database copy(partial, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            SQLite::Backup backup(copy, db);
            backup.executeStep();
        }
        fs::rename(partial, target);
        return true;
    } catch (const std::exception& e) {
        fs::remove(partial, ec);
        throw SchemaError("init_db: cannot keep a copy as " + target.string() +
                          " before updating the file: " + e.what() + " (" + path.string() + ")");
    }
}

void run_in_transaction(SQLite::Database& db, std::span<const char* const> statements, int version_after) {
    SQLite::Transaction transaction(db);
    for (const char* statement : statements)
        db.exec(statement);
    if (version_after > 0)
        db.exec("PRAGMA user_version = " + std::to_string(version_after));
    transaction.commit();
}

std::string newer_file_message(const fs::path& path, int version) {
    return "the records file was written by a newer Harnoly (layout version " + std::to_string(version) +
           "; this program knows up to " + std::to_string(kSchemaVersion) +
           "): it is opened read-only and nothing is saved to it (" + path.string() + ")";
}

}  // namespace

fs::path backup_path(const fs::path& path, int version) {
    fs::path copy = path;
    copy += ".v" + std::to_string(version) + ".bak";
    return copy;
}

OpenResult prepare(SQLite::Database& db, const fs::path& path, CopyFirst copy_first) {
    const int found = version_of(db);
    check_original_columns(db, path);
    OpenResult result{found, found, false, {}, {}};
    if (found > kSchemaVersion) {
        result.read_only = true;
        result.notice = newer_file_message(path, found);
        return result;
    }
    if (found == kSchemaVersion)
        return result;

    if (copy_first == CopyFirst::yes && has_tables(db) && keep_copy(db, path, found))
        result.backup = backup_path(path, found);
    if (found == 0)
        run_in_transaction(db, kOriginalSchema, 0);
    for (int version = found; version < kSchemaVersion; ++version) {
        try {
            run_in_transaction(db, kMigrations[static_cast<std::size_t>(version)], version + 1);
        } catch (const SQLite::Exception& e) {
            throw SchemaError("init_db: updating the file to layout version " + std::to_string(version + 1) +
                              " failed and was undone: " + e.what() + " (" + path.string() + ")");
        }
        result.version = version + 1;
    }
    return result;
}

void require_writable(SQLite::Database& db, const fs::path& path, std::string_view operation) {
    const int version = version_of(db);
    if (version > kSchemaVersion) {
        throw NewerFileError(std::string(operation) + ": not saved: " + newer_file_message(path, version));
    }
}

}  // namespace harnoly::database::schema
