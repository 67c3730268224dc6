// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/records/search_index.hpp"

#include <array>
#include <vector>

namespace harnoly::database::search_index {
namespace {

// An index, the table it covers, that table's key and the indexed columns
// (the same names in both).
struct Index {
    const char* name;
    const char* table;
    const char* key;
    std::vector<const char*> columns;
};

const std::array<Index, 3>& indexes() {
    static const std::array<Index, 3> all{{
        {"notes_search", "notes", "rowid", {"content"}},
        {"sermons_search", "sermon_texts", "rowid", {"title", "text"}},
        {"events_search", "events", "id", {"title", "place", "details"}},
    }};
    return all;
}

const Index& index_of(Indexed table) { return indexes()[static_cast<std::size_t>(table)]; }

std::string column_list(const Index& index, const char* prefix) {
    std::string list;
    for (const char* column : index.columns)
        list += (list.empty() ? "" : ", ") + std::string(prefix) + column;
    return list;
}

std::string fill_sql(const Index& index) {
    return std::string("INSERT INTO ") + index.name + " (rowid, " + column_list(index, "") + ") SELECT " +
           index.key + ", " + column_list(index, "") + " FROM " + index.table;
}

void refill(SQLite::Database& db, const Index& index) {
    db.exec(std::string("DELETE FROM ") + index.name);
    db.exec(fill_sql(index));
}

void refresh_in(SQLite::Database& db, const Index& index, std::int64_t rowid) {
    SQLite::Statement remove(db, std::string("DELETE FROM ") + index.name + " WHERE rowid = ?");
    remove.bind(1, rowid);
    remove.exec();
    SQLite::Statement insert(db, fill_sql(index) + " WHERE " + index.key + " = ?");
    insert.bind(1, rowid);
    insert.exec();
}

// Keys of index entries whose row is gone or reads otherwise, then keys of
// rows without an entry.
std::vector<std::int64_t> out_of_step(SQLite::Database& db, const Index& index) {
    std::string differs;
    for (const char* column : index.columns)
        differs += std::string(" OR s.") + column + " IS NOT t." + column;
    SQLite::Statement stale(db, std::string("SELECT s.rowid FROM ") + index.name + " AS s LEFT JOIN " +
                                    index.table + " AS t ON t." + index.key + " = s.rowid WHERE t." +
                                    index.key + " IS NULL" + differs);
    std::vector<std::int64_t> keys;
    while (stale.executeStep())
        keys.push_back(stale.getColumn(0).getInt64());
    SQLite::Statement missing(db, std::string("SELECT ") + index.key + " FROM " + index.table + " WHERE " +
                                      index.key + " NOT IN (SELECT rowid FROM " + index.name + ")");
    while (missing.executeStep())
        keys.push_back(missing.getColumn(0).getInt64());
    return keys;
}

}  // namespace

void refresh(SQLite::Database& db, Indexed table, std::int64_t rowid) {
    refresh_in(db, index_of(table), rowid);
}

void refresh_date(SQLite::Database& db, Indexed table, const std::string& key) {
    const Index& index = index_of(table);
    SQLite::Statement row(
        db, std::string("SELECT ") + index.key + " FROM " + index.table + " WHERE date_key = ?");
    row.bind(1, key);
    std::vector<std::int64_t> rowids;
    while (row.executeStep())
        rowids.push_back(row.getColumn(0).getInt64());
    for (const std::int64_t rowid : rowids)
        refresh_in(db, index, rowid);
}

void rebuild(SQLite::Database& db) {
    for (const Index& index : indexes())
        refill(db, index);
}

namespace {

// Each alone in its statement, so SQLite counts pages and reads one end of
// the tree instead of visiting every row.
std::int64_t count_of(SQLite::Database& db, const std::string& table) {
    return db.execAndGet("SELECT count(*) FROM " + table).getInt64();
}

std::int64_t last_key(SQLite::Database& db, const std::string& key, const std::string& table) {
    return db.execAndGet("SELECT coalesce(max(" + key + "), 0) FROM " + table).getInt64();
}

}  // namespace

bool keys_in_step(SQLite::Database& db) {
    // The size table holds one row per entry: the keys are read without the text.
    for (const Index& index : indexes()) {
        const std::string entries = std::string(index.name) + "_docsize";
        if (count_of(db, index.table) != count_of(db, entries) ||
            last_key(db, index.key, index.table) != last_key(db, "id", entries)) {
            return false;
        }
    }
    return true;
}

void catch_up(SQLite::Database& db) {
    // Past this many rows, filling the index anew costs less than row by row.
    constexpr std::size_t kRowByRow = 1000;
    for (const Index& index : indexes()) {
        const std::vector<std::int64_t> keys = out_of_step(db, index);
        if (keys.size() > kRowByRow) {
            refill(db, index);
            continue;
        }
        for (const std::int64_t rowid : keys)
            refresh_in(db, index, rowid);
    }
}

}  // namespace harnoly::database::search_index
