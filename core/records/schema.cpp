// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/records/schema.hpp"

#include "core/records/backup.hpp"
#include "core/records/clean_copy.hpp"
#include "core/records/db_access.hpp"
#include "core/records/own_layout.hpp"
#include "core/records/sermon_passages.hpp"
#include "core/records/update_lock.hpp"
#include "core/records/uuid.hpp"
#include "core/system/output_file.hpp"

#include <SQLiteCpp/Backup.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <system_error>
#include <thread>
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

// One table an existing file may already hold, with the columns it must then have. The lists own
// nothing; they point at constant arrays that live as long as kOriginalTables.
struct OriginalTable {
    const char* name;
    std::initializer_list<const char*> columns;
};

// Must match kOriginalSchema column for column. Columns added by migrations stay out of it: a
// version 0 file has no events.start_time yet, and listing it here would make prepare refuse that
// file.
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

// Version 5: the search indexes are kept in step by the program itself
// (search_index), in the transaction of each write: a records file's schema
// is never trusted, and SQLite then refuses FTS5 inside triggers. It comes
// before version 6, whose UIDs rewrite every event row.
constexpr const char* kSearchKeptByProgram[] = {
    "DROP TRIGGER IF EXISTS notes_search_insert",   "DROP TRIGGER IF EXISTS notes_search_update",
    "DROP TRIGGER IF EXISTS notes_search_delete",   "DROP TRIGGER IF EXISTS sermons_search_insert",
    "DROP TRIGGER IF EXISTS sermons_search_update", "DROP TRIGGER IF EXISTS sermons_search_delete",
    "DROP TRIGGER IF EXISTS events_search_insert",  "DROP TRIGGER IF EXISTS events_search_update",
    "DROP TRIGGER IF EXISTS events_search_delete",
};

// Version 6: each event's UID (a UUID, given to every existing row by
// give_events_uids in the same transaction) and the last day an event covers
// ('' for one that ends on its own day).
constexpr const char* kEventUidsAndSpans[] = {
    "ALTER TABLE events ADD COLUMN uid TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE events ADD COLUMN end_date TEXT NOT NULL DEFAULT ''",
    "CREATE INDEX idx_events_uid ON events(uid)",
    "CREATE INDEX idx_events_spans ON events(end_date) WHERE end_date <> ''",
};

// Version 7: the Bible passages each sermon names (kept by sermon_passages.cpp, filled
// from the stored sermons below), and the sermon series a pastor plans: a
// named run of Sundays through a book or a passage. A file that already has
// the tables keeps them; the index is filled again all the same.
constexpr const char* kPreachingHistory[] = {
    "CREATE TABLE IF NOT EXISTS sermon_passages ("
    "date_key TEXT NOT NULL, "
    "book INTEGER NOT NULL, "
    "from_chapter INTEGER NOT NULL, from_verse INTEGER NOT NULL, "
    "to_chapter INTEGER NOT NULL, to_verse INTEGER NOT NULL)",
    // Covering the history's lookup by book: no row is read beside the index.
    "CREATE INDEX IF NOT EXISTS idx_sermon_passages_book ON sermon_passages(book, date_key, from_chapter, "
    "from_verse, "
    "to_chapter,"
    " to_verse)",
    "CREATE INDEX IF NOT EXISTS idx_sermon_passages_date ON sermon_passages(date_key, book)",
    "CREATE TABLE IF NOT EXISTS sermon_series ("
    "id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "name TEXT NOT NULL, "
    "first_sunday TEXT NOT NULL, "
    "sundays INTEGER NOT NULL, "
    "passage TEXT NOT NULL, "
    "book INTEGER NOT NULL, "
    "from_chapter INTEGER NOT NULL, from_verse INTEGER NOT NULL, "
    "to_chapter INTEGER NOT NULL, to_verse INTEGER NOT NULL)",
};

// Version 8: each event's alerts ("1440,10": minutes before its start, see
// event_alerts.hpp), and the one row saying up to when alerts were shown, so
// that those due while the program was closed are shown once at its start.
constexpr const char* kEventAlerts[] = {
    "ALTER TABLE events ADD COLUMN alerts TEXT NOT NULL DEFAULT ''",
    "CREATE TABLE IF NOT EXISTS alert_checks ("
    "id INTEGER PRIMARY KEY CHECK (id = 1), "
    "checked_until TEXT NOT NULL)",
};

// Version 9: the announcements (교회 소식) of each Sunday, printed on its
// bulletin (announcements.cpp keeps them). Week-bound notices, not searched.
constexpr const char* kSundayAnnouncements[] = {
    "CREATE TABLE IF NOT EXISTS announcements ("
    "date_key TEXT PRIMARY KEY, "
    "text TEXT NOT NULL DEFAULT '', "
    "updated TEXT NOT NULL DEFAULT (datetime('now')))",
};

// Version 10: the shared calendar's state. Per collection (role 'shared' for
// the two-way one, 'public' for the congregation's one-way one): where it is,
// who signs in, the sync token and ctag. Per event UID: where its resource
// lives, the ETag and text last agreed on with the server (the base) and
// whether it waits to be sent; together the outbox (a removed event keeps its
// row, state 'removed', until the server is told). Conflict copies are event
// rows naming the UID of the shared event they clash with and the fields.
constexpr const char* kSharedCalendarSync[] = {
    "CREATE TABLE sync_collections ("
    "role TEXT PRIMARY KEY CHECK (role IN ('shared', 'public')), "
    "url TEXT NOT NULL DEFAULT '', "
    "user_name TEXT NOT NULL DEFAULT '', "
    "token TEXT NOT NULL DEFAULT '', "
    "ctag TEXT NOT NULL DEFAULT '', "
    "plain_http_confirmed INTEGER NOT NULL DEFAULT 0, "
    "church_year INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE sync_items ("
    "uid TEXT PRIMARY KEY, "
    "href TEXT NOT NULL DEFAULT '', "
    "etag TEXT NOT NULL DEFAULT '', "
    "base TEXT NOT NULL DEFAULT '', "
    "state TEXT NOT NULL DEFAULT 'added' CHECK (state IN ('clean', 'added', 'changed', 'removed')))",
    "CREATE INDEX idx_sync_items_href ON sync_items(href) WHERE href <> ''",
    "CREATE INDEX idx_sync_items_pending ON sync_items(state) WHERE state <> 'clean'",
    "ALTER TABLE events ADD COLUMN conflict_of TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE events ADD COLUMN conflict_fields TEXT NOT NULL DEFAULT ''",
    "CREATE INDEX idx_events_conflicts ON events(conflict_of) WHERE conflict_of <> ''",
};

// Entry i takes a file from version i to version i + 1.
constexpr std::array<std::span<const char* const>, 10> kMigrations = {
    kEventDetails,      kSermonTitles,     kSearchIndexes, kSingleEventDays,     kSearchKeptByProgram,
    kEventUidsAndSpans, kPreachingHistory, kEventAlerts,   kSundayAnnouncements, kSharedCalendarSync};
// prepare indexes kMigrations with each version below kSchemaVersion, so a new migration and a
// raised kSchemaVersion must come together. With three entries the last index is 2, which leads to
// version 3.
static_assert(kMigrations.size() == kSchemaVersion);

// SQLite reports 0 for a file that never set user_version, so a brand-new file and one with only
// the original tables both read as version 0. has_tables tells them apart.
int version_of(SQLite::Database& db) { return db.execAndGet("PRAGMA user_version").getInt(); }

// Zero for a file SQLite has just created, in which case prepare has nothing worth copying.
bool has_tables(SQLite::Database& db) {
    return db.execAndGet("SELECT count(*) FROM sqlite_master WHERE type = 'table'").getInt() > 0;
}

// A missing table is accepted, but a table lacking an original column is not: CREATE TABLE IF NOT
// EXISTS would leave it as it is, and later statements would fail on it. This only reads, so a
// refused file has not been changed.
void check_original_columns(SQLite::Database& db, const fs::path& path) {
    SQLite::Statement columns(db, "SELECT name FROM pragma_table_info(?)");
    for (const OriginalTable& table : kOriginalTables) {
        // SQLite refuses to bind to a statement that has been stepped and not reset, as this one
        // has from the second table on.
        columns.reset();
        columns.bind(1, table.name);
        std::vector<std::string> present;
        while (columns.executeStep())
            present.push_back(columns.getColumn(0).getString());
        // An unknown table gives no rows rather than an error, so an empty list means the table
        // does not exist.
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

// Where an update stands: the copy takes the first part, the migrations the rest.
struct Reporter {
    const ProgressReport& report;
    int from;
    double fraction = 0;
    static constexpr double kCopyShare = 0.5;

    void at(double value) {
        fraction = value;
        if (report)
            report(UpdateProgress{from, kSchemaVersion, fraction});
    }
};

// A long statement reports on its way, so a watcher sees the update is alive.
class ReportDuringStatements {
public:
    static constexpr int kInstructions = 200000;
    ReportDuringStatements(SQLite::Database& db, Reporter& reporter) : _db(db) {
        sqlite3_progress_handler(_db.getHandle(), kInstructions, &ReportDuringStatements::tick, &reporter);
    }
    ~ReportDuringStatements() { sqlite3_progress_handler(_db.getHandle(), 0, nullptr, nullptr); }
    ReportDuringStatements(const ReportDuringStatements&) = delete;
    ReportDuringStatements& operator=(const ReportDuringStatements&) = delete;

private:
    static int tick(void* reporter) {
        Reporter& r = *static_cast<Reporter*>(reporter);
        r.at(r.fraction);
        return 0;
    }
    SQLite::Database& _db;
};

// Copies the pages a part at a time, reporting; a step refused by a
// writer's lock is tried again for a while.
void copy_reporting(SQLite::Database& from, SQLite::Database& to, Reporter& reporter) {
    constexpr int kPagesPerStep = 1024;
    SQLite::Backup backup(to, from);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        const int status = backup.executeStep(kPagesPerStep);
        if (status == SQLITE_DONE)
            return;
        if (status != SQLITE_OK && std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("the file stayed locked by another program");
        if (status != SQLITE_OK)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const int total = std::max(backup.getTotalPageCount(), 1);
        reporter.at(Reporter::kCopyShare * (total - backup.getRemainingPageCount()) / total);
    }
}

// Copies the file beside itself under a temporary name renamed into place at
// the end, so a broken copy never takes the final name and a failed one
// leaves nothing behind. False when a copy of that version is already kept:
// the first one stays.
bool keep_copy(SQLite::Database& db, const fs::path& path, int version, Reporter& reporter) {
    const fs::path target = backup_path(path, version);
    try {
        file_write::PendingFile copy(target, file_write::Existing::refuse);
        const clean_copy::Scratch journal(copy.temporary().string() + "-journal");
        {
            SQLite::Database to = access::open_file(copy.temporary(), SQLite::OPEN_READWRITE);
            copy_reporting(db, to, reporter);
        }
        copy.commit();
        return true;
    } catch (const file_write::TargetExists&) {
        return false;
    } catch (const std::exception& e) {
        throw SchemaError("init_db: cannot keep a copy as " + target.string() +
                          " before updating the file: " + e.what() + " (" + path.string() + ")");
    }
}

bool events_have_uids(SQLite::Database& db) {
    return db.execAndGet("SELECT count(*) FROM pragma_table_info('events') WHERE name = 'uid'").getInt() > 0;
}

// A fresh UUID for each row `select` names by id.
void give_fresh_uids(SQLite::Database& db, const char* select) {
    SQLite::Statement rows(db, select);
    std::vector<std::int64_t> ids;
    while (rows.executeStep())
        ids.push_back(rows.getColumn(0).getInt64());
    SQLite::Statement give(db, "UPDATE events SET uid = ? WHERE id = ?");
    for (const std::int64_t id : ids) {
        give.reset();
        give.bind(1, new_uuid());
        give.bind(2, id);
        give.exec();
    }
}

// Rows without a UID get a fresh one; a changed occurrence takes its series'
// UID, which it shares in every calendar file (one whose series is gone gets
// its own).
void give_events_uids(SQLite::Database& db) {
    if (!events_have_uids(db))
        return;
    give_fresh_uids(db, "SELECT id FROM events WHERE uid = '' AND series_id IS NULL");
    db.exec(
        "UPDATE events SET uid = coalesce((SELECT s.uid FROM events s WHERE s.id = events.series_id), '')"
        " WHERE uid = '' AND series_id IS NOT NULL");
    give_fresh_uids(db, "SELECT id FROM events WHERE uid = ''");
}

// What a migration does beyond its SQL, in its transaction: parsing text is
// the program's work, not SQL's.
void run_code_of(SQLite::Database& db, std::span<const char* const> statements) {
    if (statements.data() == std::data(kPreachingHistory))
        sermon_passages::reindex_all(db);
}

void run_in_transaction(SQLite::Database& db, std::span<const char* const> statements, int version_after) {
    SQLite::Transaction transaction(db);
    for (const char* statement : statements)
        db.exec(statement);
    give_events_uids(db);
    run_code_of(db, statements);
    if (version_after > 0)
        db.exec("PRAGMA user_version = " + std::to_string(version_after));
    transaction.commit();
}

// Starts in lower case because require_writable puts it after the operation's name; prepare uses
// it alone as the notice.
std::string newer_file_message(const fs::path& path, int version) {
    return "the records file was written by a newer Harnoly (layout version " + std::to_string(version) +
           "; this program knows up to " + std::to_string(kSchemaVersion) +
           "): it is opened read-only and nothing is saved to it (" + path.string() + ")";
}

// Below 0 no program ever wrote; nothing may be looked up by such a number.
void check_known(int version, const fs::path& path) {
    if (version >= 0)
        return;
    throw SchemaError("init_db: the records file names layout version " + std::to_string(version) +
                      ", which no Harnoly writes (this program knows 0 to " + std::to_string(kSchemaVersion) +
                      "), so it is not opened (" + path.string() + ")");
}

// The file is kept as it was, then rebuilt in place from its own tables' rows.
void remove_foreign(SQLite::Database& db, const fs::path& path,
                    const std::vector<own_layout::SchemaObject>& found, OpenResult& result) {
    std::string names;
    for (const own_layout::SchemaObject& object : found) {
        result.removed.push_back(own_layout::describe(object));
        names += (names.empty() ? "" : ", ") + result.removed.back();
    }
    try {
        result.removed_copy = clean_copy::dated_name(path, ".before-cleanup");
        clean_copy::keep_as(db, result.removed_copy);
        const clean_copy::Scratch rebuilt(path.string() + ".cleaning");
        clean_copy::write(db, rebuilt.path(), result.found_version);
        SQLite::Database clean = access::open_file(rebuilt.path(), SQLite::OPEN_READONLY);
        backup::copy_pages(clean, db);
    } catch (const std::exception& e) {
        throw SchemaError("init_db: the records file holds schema objects this program did not create (" +
                          names + "), and removing them failed: " + e.what() + " (" + path.string() + ")");
    }
    result.notice = "the records file held schema objects this program did not create (" + names +
                    "); they were never run and have been removed. The file as it was is kept as " +
                    result.removed_copy.string() + " (" + path.string() + ")";
}

// Rereads the version after a failure, so the message says where the file stands.
std::string failed_step(SQLite::Database& db, const fs::path& path, int target, const std::string& why,
                        const OpenResult& result) {
    int left_at = target - 1;
    try {
        left_at = version_of(db);
    } catch (const std::exception&) {
    }
    std::string text = "init_db: updating the file to layout version " + std::to_string(target) +
                       " failed and that step was undone: " + why + "; the file is left at layout version " +
                       std::to_string(left_at);
    std::error_code ec;
    if (const fs::path copy = backup_path(path, result.found_version); fs::exists(copy, ec))
        text += ", and its copy from before the update is kept as " + copy.string();
    return text + " (" + path.string() + ")";
}

void migrate(SQLite::Database& db, const fs::path& path, CopyFirst copy_first, Reporter& reporter,
             OpenResult& result) {
    const int found = result.found_version;
    reporter.at(0);
    if (copy_first == CopyFirst::yes && has_tables(db) && keep_copy(db, path, found, reporter))
        result.backup = backup_path(path, found);
    const ReportDuringStatements alive(db, reporter);
    if (found == 0)
        run_in_transaction(db, kOriginalSchema, 0);
    for (int version = found; version < kSchemaVersion; ++version) {
        try {
            run_in_transaction(db, kMigrations[static_cast<std::size_t>(version)], version + 1);
        } catch (const SQLite::Exception& e) {
            throw SchemaError(failed_step(db, path, version + 1, e.what(), result));
        }
        result.version = version + 1;
        const double done = static_cast<double>(version + 1 - found) / (kSchemaVersion - found);
        reporter.at(Reporter::kCopyShare + (1 - Reporter::kCopyShare) * done);
    }
}

}  // namespace

// Appends to the whole file name, keeping its extension: version 1 of records.db gives
// records.db.v1.bak. With the version in the name, copies of different layouts do not collide.
fs::path backup_path(const fs::path& path, int version) {
    fs::path copy = path;
    copy += ".v" + std::to_string(version) + ".bak";
    return copy;
}

void build_layout(SQLite::Database& db, int version) {
    if (version < 0 || version > kSchemaVersion)
        throw std::logic_error("build_layout: no layout version " + std::to_string(version));
    SQLite::Transaction transaction(db);
    for (const char* statement : kOriginalSchema)
        db.exec(statement);
    for (std::size_t step = 0; step < static_cast<std::size_t>(version); ++step) {
        for (const char* statement : kMigrations[step])
            db.exec(statement);
    }
    db.exec("PRAGMA user_version = " + std::to_string(version));
    transaction.commit();
}

void use_rollback_journal(SQLite::Database& db) {
    try {
        if (db.execAndGet("PRAGMA journal_mode").getString() == "wal")
            db.exec("PRAGMA journal_mode = DELETE");
    } catch (const SQLite::Exception&) {
        // Another connection holds the log; the next start tries again.
    }
}

OpenResult prepare(SQLite::Database& db, const fs::path& path, CopyFirst copy_first,
                   const ProgressReport& progress) {
    const int found = version_of(db);
    check_known(found, path);
    OpenResult result{found, found, false, {}, {}, {}, {}};
    if (found > kSchemaVersion) {
        check_original_columns(db, path);
        result.read_only = true;
        result.notice = newer_file_message(path, found);
        return result;
    }
    use_rollback_journal(db);
    const std::vector<own_layout::SchemaObject> foreign = own_layout::foreign_objects(db, found);
    if (foreign.empty() && found == kSchemaVersion) {
        check_original_columns(db, path);
        return result;
    }
    const update_lock::UpdateLock updating(path);
    if (!foreign.empty())
        remove_foreign(db, path, foreign, result);
    check_original_columns(db, path);
    Reporter reporter{progress, found};
    if (found < kSchemaVersion)
        migrate(db, path, copy_first, reporter, result);
    return result;
}

// Reads the version from the file again instead of relying on what prepare found, so it notices
// when a newer program has migrated the file since it was opened.
void require_writable(SQLite::Database& db, const fs::path& path, std::string_view operation) {
    const int version = version_of(db);
    if (version > kSchemaVersion) {
        throw NewerFileError(std::string(operation) + ": not saved: " + newer_file_message(path, version));
    }
}

}  // namespace harnoly::database::schema
