// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/records/database.hpp"

#include "core/records/db_access.hpp"
#include "core/records/schema.hpp"
#include "core/records/search_index.hpp"
#include "core/records/sermon_passages.hpp"

#include <optional>
#include <set>
#include <stdexcept>
#include <system_error>

namespace harnoly::database {
namespace {

namespace fs = std::filesystem;

// Stores and fetches one note and one sermon per date in an SQLite file whose path setup or
// use_file must fix first; until then db_path throws, and every read and write with it. Reads go
// through access::run. Writes go through access::write, which keeps the row, its search index
// entry and a sermon's passages in one transaction, so they are committed together or not at all.
// Plain saves overwrite, while the if_unchanged variants compare first and hand back the stored
// text on a mismatch.
constexpr const char* kDbFileName = "church_calendar.db";

// A table holding at most one text per date.
struct DailyTextTable {
    // Handed to refresh_date after the upsert, so it has to stand for the same table that
    // upsert_sql writes.
    search_index::Indexed index;
    const char* save_operation;
    const char* load_operation;
    // Parameter 1 is the date key and parameter 2 the text; save_text binds by these positions.
    const char* upsert_sql;
    const char* select_sql;
    // read_text fetches the column by this name, so it must match the column select_sql returns.
    const char* text_column;
    // Keeps what is derived from the text in step, in the same transaction.
    void (*after_write)(SQLite::Database& db, const std::string& key) = nullptr;
};

constexpr DailyTextTable kNotes{
    search_index::Indexed::notes,
    "save_note",
    "load_note",
    "INSERT INTO notes (date_key, content, updated) VALUES (?, ?, datetime('now')) "
    "ON CONFLICT(date_key) DO UPDATE SET content = excluded.content, updated = excluded.updated",
    "SELECT content FROM notes WHERE date_key = ?",
    "content"};

// The upsert does not mention the title: on a conflict the stored title stays, and a new row takes
// the column's default, which read_sermon shows as empty when it is NULL.
constexpr DailyTextTable kSermonTexts{
    search_index::Indexed::sermons,
    "save_sermon_text",
    "load_sermon_text",
    "INSERT INTO sermon_texts (date_key, text, updated) VALUES (?, ?, datetime('now')) "
    "ON CONFLICT(date_key) DO UPDATE SET text = excluded.text, updated = excluded.updated",
    "SELECT text FROM sermon_texts WHERE date_key = ?",
    "text",
    &sermon_passages::reindex};

std::optional<fs::path> g_db_path;

// Creates `dir` itself (never its parents) unless it is already a directory.
void ensure_directory(const fs::path& dir) {
    std::error_code ec;
    // This overload does not throw. False means either that nothing is there or that the path
    // could not be examined; ec tells the two apart below.
    if (fs::exists(dir, ec)) {
        if (!fs::is_directory(dir, ec)) {
            throw std::runtime_error("database setup: '" + dir.string() + "' exists but is not a directory");
        }
        return;
    }
    if (ec) {
        throw std::runtime_error("database setup: cannot examine '" + dir.string() + "': " + ec.message());
    }
    // Tests ec and not the result: create_directory returns false without an error when the
    // directory has appeared since the check above, and that is as good as having made it.
    if (fs::create_directory(dir, ec); !ec)
        return;
    if (ec == std::errc::no_such_file_or_directory) {
        throw std::runtime_error("database setup: cannot create directory '" + dir.string() +
                                 "': its parent '" + dir.parent_path().string() + "' does not exist");
    }
    throw std::runtime_error("database setup: cannot create directory '" + dir.string() +
                             "': " + ec.message());
}

// Makes the path absolute at once, so a later change of the working directory does not move the
// database.
fs::path file_in(const fs::path& writable_dir) {
    fs::path dir = fs::absolute(writable_dir).lexically_normal();
    // "/data/cal/" has an empty file name and becomes "/data/cal". Otherwise parent_path() in
    // ensure_directory's message would name the directory itself instead of its parent.
    if (!dir.has_filename())
        dir = dir.parent_path();  // drop a trailing separator
    ensure_directory(dir);
    return dir / kDbFileName;
}

// An empty text is stored as a row like any other, not deleted; load_text returns the same for it
// as for a date without a row.
void save_text(const DailyTextTable& table, Date d, std::string_view text) {
    const std::string key = date::date_key(d);
    access::write(table.save_operation, key, [&](SQLite::Database& db) {
        SQLite::Statement upsert(db, table.upsert_sql);
        upsert.bind(1, key);
        // bind makes its own copy of a std::string, so the temporary may end with this line.
        upsert.bind(2, std::string(text));
        upsert.exec();
        // Neither this call nor after_write is given the text, only the key, so both must follow
        // the upsert that stored it.
        search_index::refresh_date(db, table.index, key);
        if (table.after_write != nullptr)
            table.after_write(db, key);
    });
}

// Takes an open connection instead of a date, so that save_note_if_unchanged can call it inside
// its own transaction.
std::string read_text(SQLite::Database& db, const DailyTextTable& table, const std::string& key) {
    SQLite::Statement select(db, table.select_sql);
    select.bind(1, key);
    return select.executeStep() ? select.getColumn(table.text_column).getString() : std::string();
}

std::string load_text(const DailyTextTable& table, Date d) {
    const std::string key = date::date_key(d);
    return access::run(table.load_operation, key,
                       [&](SQLite::Database& db) { return read_text(db, table, key); });
}

// The coalesce calls turn NULL into '', just as the comparison in save_sermon_if_unchanged does. A
// sermon loaded from a row with a NULL title therefore still counts as unchanged when it is saved.
Sermon read_sermon(SQLite::Database& db, const std::string& key) {
    SQLite::Statement select(
        db, "SELECT coalesce(title, ''), coalesce(text, '') FROM sermon_texts WHERE date_key = ?");
    select.bind(1, key);
    if (!select.executeStep())
        return Sermon{};
    return Sermon{select.getColumn(0).getString(), select.getColumn(1).getString()};
}

}  // namespace

// file_in throws before the assignment takes place, which is what keeps the earlier path after a
// failure.
void setup(const std::filesystem::path& writable_dir) { g_db_path = file_in(writable_dir); }

void use_file(const std::filesystem::path& file) { g_db_path = fs::absolute(file).lexically_normal(); }

// Returns a reference into g_db_path, so a later setup or use_file changes what an earlier
// caller's reference shows.
const std::filesystem::path& db_path() {
    if (!g_db_path)
        throw std::logic_error("records database used before database::setup or use_file was called");
    return *g_db_path;
}

// Goes through access::run, not write: no transaction is opened here and require_writable is not
// called, so schema::prepare also gets to handle a file from a newer program.
OpenResult init_db(const ProgressReport& progress) {
    return access::run("init_db", "", [&](SQLite::Database& db) {
        return schema::prepare(db, db_path(), schema::CopyFirst::yes, progress);
    });
}

void save_note(Date d, std::string_view content) { save_text(kNotes, d, content); }

std::string load_note(Date d) { return load_text(kNotes, d); }

// Unlike save_sermon_text this replaces the title too, so an empty title wipes the stored one.
void save_sermon(Date d, std::string_view title, std::string_view text) {
    const std::string key = date::date_key(d);
    access::write("save_sermon", key, [&](SQLite::Database& db) {
        SQLite::Statement upsert(db,
                                 "INSERT INTO sermon_texts (date_key, title, text, updated)"
                                 " VALUES (?, ?, ?, datetime('now')) ON CONFLICT(date_key) DO UPDATE SET"
                                 " title = excluded.title, text = excluded.text, updated = excluded.updated");
        upsert.bind(1, key);
        upsert.bind(2, std::string(title));
        upsert.bind(3, std::string(text));
        upsert.exec();
        search_index::refresh_date(db, search_index::Indexed::sermons, key);
        sermon_passages::reindex(db, key);
    });
}

Sermon load_sermon(Date d) {
    const std::string key = date::date_key(d);
    return access::run("load_sermon", key, [&](SQLite::Database& db) { return read_sermon(db, key); });
}

// One statement that writes only over the expected text, so the check and
// the write happen under one write lock; no change means another writer came first.
std::optional<std::string> save_note_if_unchanged(Date d, std::string_view loaded, std::string_view text) {
    const std::string key = date::date_key(d);
    return access::write("save_note", key, [&](SQLite::Database& db) -> std::optional<std::string> {
        // With no row stored and `loaded` empty, the condition is '' = '', the SELECT yields one
        // row and it is inserted. With "A" stored and "B" loaded it yields none, so neither the
        // insert nor the conflict update happens.
        SQLite::Statement upsert(
            db,
            "INSERT INTO notes (date_key, content, updated) SELECT ?1, ?2, datetime('now')"
            " WHERE coalesce((SELECT content FROM notes WHERE date_key = ?1), '') = ?3"
            " ON CONFLICT(date_key) DO UPDATE SET content = excluded.content, updated = excluded.updated");
        upsert.bind(1, key);
        upsert.bind(2, std::string(text));
        upsert.bind(3, std::string(loaded));
        // exec returns the number of changed rows. It is 1 even when the new text equals the
        // stored one, because the conflict update still rewrites the row.
        if (upsert.exec() > 0) {
            search_index::refresh_date(db, search_index::Indexed::notes, key);
            return std::nullopt;
        }
        // Still inside the transaction of the refused upsert, so this is the very text that did
        // not match.
        return read_text(db, kNotes, key);
    });
}

// Title and text must both match. If {"Hope", "a"} was loaded and {"Hope", "b"} is stored, nothing
// is written and the whole stored sermon comes back, title included.
std::optional<Sermon> save_sermon_if_unchanged(Date d, const Sermon& loaded, const Sermon& sermon) {
    const std::string key = date::date_key(d);
    return access::write("save_sermon", key, [&](SQLite::Database& db) -> std::optional<Sermon> {
        SQLite::Statement upsert(
            db,
            "INSERT INTO sermon_texts (date_key, title, text, updated) SELECT ?1, ?2, ?3, datetime('now')"
            " WHERE coalesce((SELECT title FROM sermon_texts WHERE date_key = ?1), '') = ?4"
            " AND coalesce((SELECT text FROM sermon_texts WHERE date_key = ?1), '') = ?5"
            " ON CONFLICT(date_key) DO UPDATE SET"
            " title = excluded.title, text = excluded.text, updated = excluded.updated");
        upsert.bind(1, key);
        upsert.bind(2, sermon.title);
        upsert.bind(3, sermon.text);
        upsert.bind(4, loaded.title);
        upsert.bind(5, loaded.text);
        if (upsert.exec() > 0) {
            search_index::refresh_date(db, search_index::Indexed::sermons, key);
            sermon_passages::reindex(db, key);
            return std::nullopt;
        }
        return read_sermon(db, key);
    });
}

void save_sermon_text(Date d, std::string_view text) { save_text(kSermonTexts, d, text); }

std::string load_sermon_text(Date d) { return load_text(kSermonTexts, d); }

namespace {

// The keys of one month: "YYYY-MM-" and the first key past the month ("YYYY-MM.").
// Only digits and '-', so nothing in them needs escaping for LIKE.
struct MonthKeys {
    std::string start;
    std::string end;
    std::string year_month;  // "YYYY-MM", to name the month in errors
};

// Keys compare as text, which follows date order only because year and month are padded to a fixed
// width. March 2026 gives "2026-03-", "2026-03." and "2026-03".
MonthKeys month_keys(int year, int month) {
    char prefix[32];
    // Two ints of up to 11 characters, two dashes and the terminator take at most 25 bytes, so the
    // buffer holds any input.
    std::snprintf(prefix, sizeof prefix, "%04d-%02d-", year, month);
    std::string start(prefix);
    // '.' directly follows '-' in ASCII, so "2026-03." sorts after every "2026-03-DD" and before
    // "2026-04-01".
    std::string end = start.substr(0, start.size() - 1) + static_cast<char>('-' + 1);
    return {start, end, start.substr(0, start.size() - 1)};
}

}  // namespace

// UNION and the set both drop duplicates, so a date with a note and a sermon appears once. A
// sermon with only a title does not count, nor does a NULL text, since comparing NULL with '' is
// not true.
std::set<std::string> get_written_days(int year, int month) {
    const MonthKeys keys = month_keys(year, month);
    return access::run("get_written_days", keys.year_month, [&](SQLite::Database& db) {
        // A text of white space only counts as empty: there is nothing to read.
        SQLite::Statement select(
            db,
            "SELECT date_key FROM notes WHERE date_key >= ?1 AND date_key < ?2"
            " AND trim(content, ' ' || char(9, 10, 13)) <> ''"
            " UNION SELECT date_key FROM sermon_texts WHERE date_key >= ?1 AND date_key < ?2"
            " AND trim(text, ' ' || char(9, 10, 13)) <> ''");
        select.bind(1, keys.start);
        select.bind(2, keys.end);
        std::set<std::string> days;
        while (select.executeStep())
            days.insert(select.getColumn(0).getString());
        return days;
    });
}

}  // namespace harnoly::database
