// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/records/clean_copy.hpp"

#include "core/records/backup.hpp"
#include "core/records/database.hpp"
#include "core/records/db_access.hpp"
#include "core/records/own_layout.hpp"
#include "core/records/schema.hpp"
#include "core/records/search_index.hpp"
#include "core/records/sermon_passages.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace harnoly::database::clean_copy {
namespace {

namespace fs = std::filesystem;

// Builds copies of a records file and handles the names and leftovers that go with them. write()
// creates the layout in the target, then in one transaction copies the rows of each record table,
// carries the event counter over and refills the derived tables. keep_as() instead copies whole
// pages and relies on Scratch to remove the target when a step throws.
constexpr const char* kSidecars[] = {"-journal", "-wal", "-shm"};

std::vector<std::string> columns_of(SQLite::Database& db, const std::string& table) {
    SQLite::Statement columns(db, "SELECT name FROM pragma_table_info(?)");
    columns.bind(1, table);
    std::vector<std::string> names;
    while (columns.executeStep())
        names.push_back(columns.getColumn(0).getString());
    return names;
}

// sqlite_master lists virtual tables with type 'table' as well, so they are told apart by their
// stored SQL. Views have a type of their own and are not counted.
bool plain_table_in(SQLite::Database& db, const std::string& name) {
    SQLite::Statement table(db,
                            "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?"
                            " AND sql NOT LIKE 'CREATE VIRTUAL%'");
    table.bind(1, name);
    table.executeStep();
    return table.getColumn(0).getInt() > 0;
}

struct StatementCloser {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using RawStatement = std::unique_ptr<sqlite3_stmt, StatementCloser>;

// The handle is owned before the status is tested, so no path leaks it. copy_rows needs the raw
// statement to pass values straight to sqlite3_bind_value.
RawStatement prepared(SQLite::Database& db, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    const int status = sqlite3_prepare_v2(db.getHandle(), sql.c_str(), -1, &statement, nullptr);
    RawStatement owned(statement);
    if (status != SQLITE_OK)
        throw SQLite::Exception(db.getHandle(), status);
    return owned;
}

// Each value goes across as SQLite holds it: its type and its bytes.
void copy_rows(SQLite::Database& source, SQLite::Database& copy, const std::string& table) {
    if (!plain_table_in(source, table))
        return;
    const std::vector<std::string> found = columns_of(source, table);
    std::string names, slots;
    // Walks the columns of the copy, so the SQL uses only names from the new layout. If the copy
    // has id, text and uid and the source has id, text and extra, the list becomes "id", "text"
    // with two slots; uid gets its default and extra is left behind.
    for (const std::string& column : columns_of(copy, table)) {
        if (std::find(found.begin(), found.end(), column) == found.end())
            continue;
        names += (names.empty() ? "\"" : ", \"") + column + "\"";
        slots += slots.empty() ? "?" : ", ?";
    }
    if (names.empty())
        return;
    const RawStatement select = prepared(source, "SELECT " + names + " FROM \"" + table + "\"");
    const RawStatement insert =
        prepared(copy, "INSERT INTO \"" + table + "\" (" + names + ") VALUES (" + slots + ")");
    const int count = sqlite3_column_count(select.get());
    int status = SQLITE_OK;
    while ((status = sqlite3_step(select.get())) == SQLITE_ROW) {
        // Parameters count from 1 and result columns from 0.
        for (int i = 0; i < count; ++i)
            sqlite3_bind_value(insert.get(), i + 1, sqlite3_column_value(select.get(), i));
        if (const int written = sqlite3_step(insert.get()); written != SQLITE_DONE)
            throw SQLite::Exception(copy.getHandle(), written);
        // A statement must be reset before it can be bound again. The old bindings survive the
        // reset, but the next row overwrites each of them.
        sqlite3_reset(insert.get());
    }
    // The loop also ends on a read error; without this test a table cut short would pass for a
    // complete one.
    if (status != SQLITE_DONE)
        throw SQLite::Exception(source.getHandle(), status);
}

// Event ids are never given out twice: the counter goes across too.
void copy_event_counter(SQLite::Database& source, SQLite::Database& copy) {
    if (!plain_table_in(source, "sqlite_sequence") || !plain_table_in(copy, "sqlite_sequence"))
        return;
    SQLite::Statement seq(source, "SELECT max(seq) FROM sqlite_sequence WHERE name = 'events'");
    // max() over no rows still returns one row, holding NULL, so the null test is what catches a
    // source without a counter for events.
    if (!seq.executeStep() || seq.getColumn(0).isNull())
        return;
    const std::int64_t value = seq.getColumn(0).getInt64();
    // Inserting the events has already raised the copy's counter to the highest id copied. If the
    // source stands at 12 but its highest remaining event is 9, the copy goes from 9 to 12. When
    // no event was copied there may be no row to update, and one is inserted.
    SQLite::Statement update(copy, "UPDATE sqlite_sequence SET seq = max(seq, ?) WHERE name = 'events'");
    update.bind(1, value);
    if (update.exec() == 0) {
        SQLite::Statement insert(copy, "INSERT INTO sqlite_sequence (name, seq) VALUES ('events', ?)");
        insert.bind(1, value);
        insert.exec();
    }
}

bool has_object(int version, std::string_view name) {
    const auto& tables = own_layout::objects_at(version);
    return std::any_of(tables.begin(), tables.end(),
                       [name](const own_layout::SchemaObject& object) { return object.name == name; });
}

}  // namespace

void write(SQLite::Database& source, const fs::path& target, int version) {
    SQLite::Database copy = access::open_file(target, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    schema::build_layout(copy, version);
    // If a later step throws, the rows are rolled back but the file stays; removing it is left to
    // the caller.
    SQLite::Transaction transaction(copy);
    for (const std::string& table : own_layout::record_tables_at(version))
        copy_rows(source, copy, table);
    // Comes after the rows, because inserting events moves the same counter.
    copy_event_counter(source, copy);
    // What is derived from the texts is worked out again, never taken from the copied file.
    if (has_object(version, "notes_search"))
        search_index::rebuild(copy);
    if (has_object(version, "sermon_passages"))
        sermon_passages::reindex_all(copy);
    transaction.commit();
}

// The suffix goes after the full name, as SQLite does it: "records.db" has "records.db-wal". A
// file that is missing or cannot be removed is passed over without an exception, since the
// destructor of Scratch calls this too.
void remove_with_sidecars(const fs::path& file) {
    std::error_code ec;
    fs::remove(file, ec);
    for (const char* sidecar : kSidecars)
        fs::remove(fs::path(file.string() + sidecar), ec);
}

// Whatever is already at the path is deleted. A leftover journal or log would otherwise be taken
// by SQLite as belonging to the new file.
Scratch::Scratch(fs::path file) : _file(std::move(file)) { remove_with_sidecars(_file); }

Scratch::~Scratch() {
    if (!_kept)
        remove_with_sidecars(_file);
}

fs::path dated_name(const fs::path& db, std::string_view what) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "-%Y%m%d-%H%M%S", &utc);
    const std::string base = db.string() + std::string(what) + stamp;
    fs::path name = base;
    std::error_code ec;
    // exists() follows links and is false for a dangling one, so links are tested separately. A
    // second call within the same second gets "-2" once the first file is there.
    for (int n = 2; fs::exists(name, ec) || fs::is_symlink(name, ec); ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

void keep_as(SQLite::Database& from, const fs::path& target) {
    Scratch scratch(target);
    {
        // The connection closes at the end of this block, also when something throws, so Scratch
        // removes the files only after SQLite has let go of them.
        SQLite::Database copy = access::open_file(target, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        backup::copy_pages(from, copy);
        // The pages carry the source's journal mode; a kept copy needs no log beside it.
        schema::use_rollback_journal(copy);
    }
    // Reached only when every step succeeded; until then the destructor would delete the target.
    scratch.keep();
}

}  // namespace harnoly::database::clean_copy
