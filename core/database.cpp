/*
 * Stores dated texts and events in an SQLite file and reads them back. The file path lives in
 * g_db_path, so setup must run before anything else, and init_db must create the tables before the
 * first read or write. Reads go through _run, which opens a connection and adds context to engine
 * errors; saves, inserts and deletes go through _write, which adds a transaction on top. Dates
 * become text keys, and the month queries rely on those keys sorting as plain text. Notes and
 * sermon texts share the same code and differ only in the DailyTextTable passed in.
 */
#include "core/database.hpp"

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdio>
#include <optional>
#include <set>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace harnoly::database {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDbFileName = "church_calendar.db";
// How long an operation waits for another process's lock before failing.
constexpr int kBusyTimeoutMs = 5000;

// Run one by one, in this order, each taking effect as it runs.
constexpr const char* kSchema[] = {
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

// A table holding at most one text per date.
struct DailyTextTable {
    // The two operation names appear only in error messages.
    const char* save_operation;
    const char* load_operation;
    const char* upsert_sql;
    const char* select_sql;
    // Must match the column name in select_sql, because _load_text looks the result up by this
    // name.
    const char* text_column;
};

// A second save for the same date hits the primary key, so the conflict branch overwrites the
// text. It sets updated explicitly because a column default applies only to newly inserted rows.
constexpr DailyTextTable kNotes{
    "save_note", "load_note",
    "INSERT INTO notes (date_key, content, updated) VALUES (?, ?, datetime('now')) "
    "ON CONFLICT(date_key) DO UPDATE SET content = excluded.content, updated = excluded.updated",
    "SELECT content FROM notes WHERE date_key = ?", "content"};

constexpr DailyTextTable kSermonTexts{
    "save_sermon_text", "load_sermon_text",
    "INSERT INTO sermon_texts (date_key, text, updated) VALUES (?, ?, datetime('now')) "
    "ON CONFLICT(date_key) DO UPDATE SET text = excluded.text, updated = excluded.updated",
    "SELECT text FROM sermon_texts WHERE date_key = ?", "text"};

// Empty until setup succeeds. db_path hands out a reference into it, so a later setup changes what
// that reference shows.
std::optional<fs::path> g_db_path;

std::string _key(Date d) { return date::date_key(d); }

// Creates `dir` itself (never its parents) unless it is already a directory.
void _ensure_directory(const fs::path& dir) {
    std::error_code ec;
    // A path that does not exist gives false with ec clear; ec is set only when the path could not
    // be examined, for example for lack of permission. That is why ec is tested after this branch.
    if (fs::exists(dir, ec)) {
        if (!fs::is_directory(dir, ec)) {
            throw std::runtime_error("database setup: '" + dir.string() + "' exists but is not a directory");
        }
        return;
    }
    if (ec) {
        throw std::runtime_error("database setup: cannot examine '" + dir.string() + "': " + ec.message());
    }
    // Success is judged by ec, not by the return value: create_directory returns false without an
    // error when the directory appeared in the meantime, for example made by another process.
    if (fs::create_directory(dir, ec); !ec) return;
    if (ec == std::errc::no_such_file_or_directory) {
        throw std::runtime_error("database setup: cannot create directory '" + dir.string() +
                                 "': its parent '" + dir.parent_path().string() + "' does not exist");
    }
    throw std::runtime_error("database setup: cannot create directory '" + dir.string() + "': " + ec.message());
}

fs::path _db_path(const fs::path& writable_dir) {
    // Made absolute now, so a later change of the working directory cannot move the database.
    fs::path dir = fs::absolute(writable_dir).lexically_normal();
    // "/srv/data/" has an empty file name, and its parent_path is "/srv/data". Without this step
    // the error for a missing parent would name the directory itself as its own parent.
    if (!dir.has_filename()) dir = dir.parent_path();  // drop a trailing separator
    _ensure_directory(dir);
    return dir / kDbFileName;
}

SQLite::Database _conn(const fs::path& path) {
    // OPEN_CREATE makes a missing file but not a missing directory, which is why setup creates the
    // directory first.
    return SQLite::Database(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs);
}

// Runs `work` on a fresh connection, closed before returning, and rethrows
// engine errors with the operation, its subject and the file named.
template <typename Work>
auto _run(std::string_view operation, std::string_view subject, Work&& work) {
    // Taken outside the try block so the handler can name the file too.
    const fs::path& path = db_path();
    try {
        SQLite::Database db = _conn(path);
        // The result is returned by value and the connection closes right after, so `work` must
        // return plain data, never a statement, a column or a reference into them.
        return work(db);
    } catch (const SQLite::Exception& e) {
        std::string where(operation);
        if (!subject.empty()) where.append(" ").append(subject);
        throw std::runtime_error(where + ": " + e.what() + " (" + path.string() + ")");
    }
}

// As _run, inside one transaction that is rolled back when `work` throws.
template <typename Work>
void _write(std::string_view operation, std::string_view subject, Work&& work) {
    _run(operation, subject, [&](SQLite::Database& db) {
        // The destructor rolls back unless commit was reached. A failing commit also throws, and
        // _run reports it like any other engine error.
        SQLite::Transaction transaction(db);
        work(db);
        transaction.commit();
    });
}

void _save_text(const DailyTextTable& table, Date d, std::string_view text) {
    // The lambda captures the key by reference, which holds because _run calls it before
    // returning.
    const std::string key = _key(d);
    _write(table.save_operation, key, [&](SQLite::Database& db) {
        SQLite::Statement upsert(db, table.upsert_sql);
        upsert.bind(1, key);
        // Saving an empty text keeps a row with empty content rather than deleting it; _load_text
        // then returns the same empty string as for a date with no row.
        upsert.bind(2, std::string(text));
        upsert.exec();
    });
}

std::string _load_text(const DailyTextTable& table, Date d) {
    const std::string key = _key(d);
    return _run(table.load_operation, key, [&](SQLite::Database& db) {
        SQLite::Statement select(db, table.select_sql);
        select.bind(1, key);
        // Columns may be read only after executeStep returned true. The primary key allows one row
        // at most, so a single step is enough.
        return select.executeStep() ? select.getColumn(table.text_column).getString() : std::string();
    });
}

// The query must select id, title and color under these names. The date key comes from the caller
// because get_events does not select it.
EventRecord _event_row(SQLite::Statement& row, std::string date_key) {
    return EventRecord{std::move(date_key), row.getColumn("id").getInt64(), row.getColumn("title").getString(),
                       row.getColumn("color").getString()};
}

}  // namespace

// The assignment runs only after _db_path has returned, so a throw leaves the earlier path in
// place.
void setup(const std::filesystem::path& writable_dir) { g_db_path = _db_path(writable_dir); }

const std::filesystem::path& db_path() {
    if (!g_db_path) throw std::logic_error("records database used before database::setup was called");
    return *g_db_path;
}

void init_db() {
    _run("init_db", "", [](SQLite::Database& db) {
        // No transaction surrounds the loop: a failure midway keeps the statements already run,
        // and a repeated call completes the rest thanks to IF NOT EXISTS. For the same reason, an
        // edited column definition does not reach tables that already exist.
        for (const char* statement : kSchema) db.exec(statement);
    });
}

void save_note(Date d, std::string_view content) { _save_text(kNotes, d, content); }

std::string load_note(Date d) { return _load_text(kNotes, d); }

void save_sermon_text(Date d, std::string_view text) { _save_text(kSermonTexts, d, text); }

std::string load_sermon_text(Date d) { return _load_text(kSermonTexts, d); }

void add_event(Date d, std::string_view title, std::string_view color) {
    const std::string key = _key(d);
    _write("add_event", key, [&](SQLite::Database& db) {
        // SQLite fills id and updated. Nothing makes events unique, so adding the same one twice
        // stores two rows. AUTOINCREMENT does not reuse ids, so sorting by id gives the order of
        // adding.
        SQLite::Statement insert(db, "INSERT INTO events (date_key, title, color) VALUES (?, ?, ?)");
        insert.bind(1, key);
        insert.bind(2, std::string(title));
        insert.bind(3, std::string(color));
        insert.exec();
    });
}

std::vector<EventRecord> get_events(Date d) {
    const std::string key = _key(d);
    return _run("get_events", key, [&](SQLite::Database& db) {
        SQLite::Statement select(db, "SELECT id, title, color FROM events WHERE date_key = ? ORDER BY id");
        select.bind(1, key);
        std::vector<EventRecord> events;
        while (select.executeStep()) events.push_back(_event_row(select, key));
        return events;
    });
}

void delete_event(std::int64_t event_id) {
    _write("delete_event", std::to_string(event_id), [&](SQLite::Database& db) {
        SQLite::Statement remove(db, "DELETE FROM events WHERE id = ?");
        remove.bind(1, event_id);
        remove.exec();
    });
}

namespace {

// The keys of one month: "YYYY-MM-" and the first key past the month ("YYYY-MM.").
// Only digits and '-', so nothing in them needs escaping for LIKE.
struct MonthKeys {
    std::string start;
    std::string end;
    std::string year_month;  // "YYYY-MM", to name the month in errors
};

MonthKeys month_keys(int year, int month) {
    char prefix[32];
    // The zero padding must match that of the stored date keys, or the text comparisons miss them.
    // For 2026 and 4 this gives "2026-04-".
    std::snprintf(prefix, sizeof prefix, "%04d-%02d-", year, month);
    std::string start(prefix);
    // Replaces the last '-' by the next ASCII character, '.'. "2026-04-30" sorts below "2026-04."
    // and so stays in range, while "2026-05-01" sorts above it. December needs no step into the
    // next year: its end is "2026-12.".
    std::string end = start.substr(0, start.size() - 1) + static_cast<char>('-' + 1);
    return {start, end, start.substr(0, start.size() - 1)};
}

}  // namespace

std::map<std::string, std::vector<EventRecord>> get_events_for_month(int year, int month) {
    const MonthKeys keys = month_keys(year, month);
    std::vector<EventRecord> rows = _run("get_events_for_month", keys.year_month, [&](SQLite::Database& db) {
        // LIKE is case-insensitive, so SQLite cannot search the index with it alone; the
        // range below selects the same rows (keys that start with the prefix) through the index.
        SQLite::Statement select(db,
                                 "SELECT date_key, id, title, color FROM events"
                                 " WHERE date_key LIKE ? AND date_key >= ? AND date_key < ?"
                                 " ORDER BY date_key, id");
        select.bind(1, keys.start + "%");
        select.bind(2, keys.start);
        select.bind(3, keys.end);
        std::vector<EventRecord> found;
        while (select.executeStep()) found.push_back(_event_row(select, select.getColumn("date_key").getString()));
        return found;
    });

    std::map<std::string, std::vector<EventRecord>> by_day;
    // The map copies the key before push_back moves the record, so date_key is still intact when
    // it is read. Rows arrive sorted by date and id, so appending keeps each day's order.
    for (EventRecord& event : rows) by_day[event.date_key].push_back(std::move(event));
    return by_day;
}

std::set<std::string> get_written_days(int year, int month) {
    const MonthKeys keys = month_keys(year, month);
    return _run("get_written_days", keys.year_month, [&](SQLite::Database& db) {
        // A text of white space only counts as empty: there is nothing to read.
        SQLite::Statement select(db,
                                 "SELECT date_key FROM notes WHERE date_key >= ?1 AND date_key < ?2"
                                 " AND trim(content, ' ' || char(9, 10, 13)) <> ''"
                                 " UNION SELECT date_key FROM sermon_texts WHERE date_key >= ?1 AND date_key < ?2"
                                 " AND trim(text, ' ' || char(9, 10, 13)) <> ''");
        // The numbered placeholders ?1 and ?2 each occur in both halves of the query, so two binds
        // fill four places. The trim set is space, tab, line feed and carriage return. UNION
        // merges a date that has both a note and a sermon text into one row.
        select.bind(1, keys.start);
        select.bind(2, keys.end);
        std::set<std::string> days;
        while (select.executeStep()) days.insert(select.getColumn(0).getString());
        return days;
    });
}

}  // namespace harnoly::database
