// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/records/event_snapshot.hpp"

#include "core/records/db_access.hpp"
#include "core/records/search_index.hpp"
#include "core/records/sync_marks.hpp"

#include <algorithm>
#include <set>

namespace harnoly::database {
namespace {

// "?, ?, ?" for `n` values: the ids are bound, never written into the text.
std::string placeholders(std::size_t n) {
    std::string out;
    // The first mark goes in bare and the later ones bring their own comma, so no comma is left
    // over; 0 values give an empty text.
    for (std::size_t i = 0; i < n; ++i)
        out += i ? ", ?" : "?";
    return out;
}

// SQLite numbers its marks from 1, and `first` is the mark the first id goes to. A statement
// holding the same list twice is bound by two calls, the second starting at 1 + ids.size().
void bind_ids(SQLite::Statement& statement, const std::vector<std::int64_t>& ids, int first) {
    for (std::size_t i = 0; i < ids.size(); ++i)
        statement.bind(first + static_cast<int>(i), ids[i]);
}

// A column name as SQL text: the names come from the file, so only plain
// ones are taken, and quoted.
std::string quoted_column(const std::string& name) {
    // The ranges are spelled out, so the locale has no say. No quote mark can pass, which is why
    // the name can be put in quotes without escaping.
    const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
    if (!plain)
        throw std::runtime_error("the events table has a column named oddly, which an undo does not copy");
    return "\"" + name + "\"";
}

// The three lists of a row run in parallel: index i is the same column in each. insert_row and
// value_of rely on that.
std::vector<StoredRow> rows_of(SQLite::Statement& select) {
    std::vector<StoredRow> rows;
    while (select.executeStep()) {
        StoredRow row;
        for (int i = 0; i < select.getColumnCount(); ++i) {
            const SQLite::Column column = select.getColumn(i);
            row.columns.emplace_back(select.getColumnName(i));
            // getString turns a stored 5 into "5"; this flag lets insert_row bind it as a number
            // again. A NULL gives false here and no value below.
            row.integers.push_back(column.isInteger());
            row.values.push_back(column.isNull() ? std::nullopt : std::optional(column.getString()));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Takes the caller's connection, so that restore_events can compare inside its own transaction.
// The ids are looked for both as a row's own id and as its series_id, which brings a series'
// changed occurrences along.
EventsSnapshot snapshot(SQLite::Database& db, const std::vector<std::int64_t>& ids) {
    if (ids.size() > kMaxSnapshotGroups)
        throw std::invalid_argument("snapshot_events: more than " + std::to_string(kMaxSnapshotGroups) +
                                    " events");
    EventsSnapshot taken{.groups = ids, .events = {}, .exceptions = {}};
    if (ids.empty())
        return taken;
    const std::string in = "(" + placeholders(ids.size()) + ")";
    // The fixed order matters: snapshots are compared list by list, so the same rows in another
    // order would look like a change.
    SQLite::Statement events(
        db, "SELECT * FROM events WHERE id IN " + in + " OR series_id IN " + in + " ORDER BY id");
    bind_ids(events, ids, 1);
    bind_ids(events, ids, 1 + static_cast<int>(ids.size()));
    taken.events = rows_of(events);
    SQLite::Statement skipped(
        db, "SELECT * FROM event_exceptions WHERE series_id IN " + in + " ORDER BY series_id, date_key");
    bind_ids(skipped, ids, 1);
    taken.exceptions = rows_of(skipped);
    return taken;
}

// The text of `column` in `row`; empty when it has none.
std::string value_of(const StoredRow& row, std::string_view column) {
    // A NULL and a missing column both end in the empty text.
    for (std::size_t i = 0; i < row.columns.size(); ++i) {
        if (row.columns[i] == column && row.values[i])
            return *row.values[i];
    }
    return {};
}

// Puts `row` back into `table`; its rowid.
std::int64_t insert_row(SQLite::Database& db, const std::string& table, const StoredRow& row) {
    std::string names;
    for (const std::string& column : row.columns)
        names += (names.empty() ? "" : ", ") + quoted_column(column);
    SQLite::Statement insert(
        db, "INSERT INTO " + table + " (" + names + ") VALUES (" + placeholders(row.columns.size()) + ")");
    // Marks count from 1 and the lists from 0. bind with a position alone stores NULL.
    for (std::size_t i = 0; i < row.values.size(); ++i) {
        const int at = static_cast<int>(i) + 1;
        if (!row.values[i])
            insert.bind(at);
        else if (row.integers[i])
            insert.bind(at, static_cast<std::int64_t>(std::stoll(*row.values[i])));
        else
            insert.bind(at, *row.values[i]);
    }
    insert.exec();
    // For an events row the stored id is among the columns put back; restore_events passes this
    // result to the search index as the event's id.
    return db.getLastInsertRowid();
}

}  // namespace

EventsSnapshot snapshot_events(const std::vector<std::int64_t>& ids) {
    return access::run("snapshot_events", std::to_string(ids.size()) + " events",
                       [&](SQLite::Database& db) { return snapshot(db, ids); });
}

void restore_events(const EventsSnapshot& before, const EventsSnapshot& after) {
    access::write(
        "restore_events", std::to_string(after.groups.size()) + " events", [&](SQLite::Database& db) {
            // The comparison runs in the same transaction as the writes, so nothing can change the
            // rows between the two. It must come before the first delete.
            if (snapshot(db, after.groups) != after)
                throw EventsChangedSince("restore_events: the events were changed again since");
            // With before {7} and after {7, 9} the list is 7, 9, 7; the repeat does no harm inside
            // IN. Event 9, made by the change, is deleted below and has no row in `before` to
            // bring it back.
            std::vector<std::int64_t> ids = after.groups;
            ids.insert(ids.end(), before.groups.begin(), before.groups.end());
            const std::string in = "(" + placeholders(ids.size()) + ")";
            SQLite::Statement skipped(db, "DELETE FROM event_exceptions WHERE series_id IN " + in);
            bind_ids(skipped, ids, 1);
            skipped.exec();
            // The ids and UIDs are read before the delete, because afterwards there is no row left
            // to read them from.
            SQLite::Statement gone(db,
                                   "SELECT id, uid FROM events WHERE id IN " + in + " OR series_id IN " + in);
            bind_ids(gone, ids, 1);
            bind_ids(gone, ids, 1 + static_cast<int>(ids.size()));
            std::vector<std::int64_t> touched;
            std::set<std::string> uids;
            while (gone.executeStep()) {
                touched.push_back(gone.getColumn(0).getInt64());
                uids.insert(gone.getColumn(1).getString());
            }
            SQLite::Statement events(db, "DELETE FROM events WHERE id IN " + in + " OR series_id IN " + in);
            bind_ids(events, ids, 1);
            bind_ids(events, ids, 1 + static_cast<int>(ids.size()));
            events.exec();
            for (const StoredRow& row : before.events)
                touched.push_back(insert_row(db, "events", row));
            for (const StoredRow& row : before.exceptions)
                insert_row(db, "event_exceptions", row);
            // The search index follows the rows taken away and put back.
            for (const std::int64_t id : touched)
                search_index::refresh(db, search_index::Indexed::events, id);
            // The shared calendar hears of the UIDs taken away and put back.
            for (const StoredRow& row : before.events)
                uids.insert(value_of(row, "uid"));
            // A series and its changed occurrences share a UID; the set marks it once.
            for (const std::string& uid : uids)
                sync_marks::touch(db, uid);
        });
}

}  // namespace harnoly::database
