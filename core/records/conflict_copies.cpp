// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/records/conflict_copies.hpp"

#include "core/records/db_access.hpp"
#include "core/records/event_rows.hpp"
#include "core/records/search_index.hpp"
#include "core/records/sync_marks.hpp"

#include <string>
#include <vector>

namespace harnoly::database {
namespace {

// The conflict copy `copy_id` belongs to; throws naming `operation` when it is none.
EventRecord copy_of(SQLite::Database& db, std::int64_t copy_id, const std::string& operation) {
    // An empty conflict_of marks an ordinary event. An empty uid is refused too, because the
    // callers delete and update by uid and would reach every other row with an empty one.
    const std::optional<EventRecord> copy = rows::find_event(db, copy_id);
    if (!copy || copy->conflict_of.empty() || copy->uid.empty())
        throw std::runtime_error(operation + ": no conflict copy has that id");
    return *copy;
}

// Removes the rows of `uid` (conflict copies, or the shared event's rows),
// their skipped dates and their search entries.
void remove_rows(SQLite::Database& db, const std::string& uid, bool copies) {
    // One uid can cover several rows, and the filter on conflict_of keeps shared rows and copies
    // apart.
    SQLite::Statement select(db, std::string("SELECT id FROM events WHERE uid = ? AND conflict_of ") +
                                     (copies ? "<> ''" : "= ''"));
    select.bind(1, uid);
    // The ids are collected before anything is deleted, because SQLite does not define which rows
    // a running SELECT still visits once its table changes.
    std::vector<std::int64_t> ids;
    while (select.executeStep())
        ids.push_back(select.getColumn(0).getInt64());
    SQLite::Statement skipped(db, "DELETE FROM event_exceptions WHERE series_id = ?");
    SQLite::Statement remove(db, "DELETE FROM events WHERE id = ?");
    for (const std::int64_t id : ids) {
        skipped.bind(1, id);
        skipped.exec();
        skipped.reset();
        remove.bind(1, id);
        remove.exec();
        remove.reset();
        // Comes after the delete, so the index is refreshed when the events table no longer holds
        // the id.
        search_index::refresh(db, search_index::Indexed::events, id);
    }
}

}  // namespace

void keep_conflict_copy(std::int64_t copy_id) {
    const std::string subject = std::to_string(copy_id);
    access::write("keep_conflict_copy", subject, [&](SQLite::Database& db) {
        const EventRecord copy = copy_of(db, copy_id, "keep_conflict_copy " + subject);
        // The shared rows must go before the copy takes their uid, or both versions would stand
        // under it as ordinary events. With copy uid "c1" and conflict_of "s1", the rows of "s1"
        // are deleted and those of "c1" then become "s1".
        remove_rows(db, copy.conflict_of, false);
        SQLite::Statement take(db,
                               "UPDATE events SET uid = ?, conflict_of = '', conflict_fields = '',"
                               " updated = datetime('now') WHERE uid = ? AND conflict_of <> ''");
        take.bind(1, copy.conflict_of);
        // `copy` was read before any change, so it still holds the old uid that finds the rows.
        // Their ids stay the same, so skipped dates stored under series_id still belong to them.
        take.bind(2, copy.uid);
        take.exec();
        // Marks the shared uid, not the copy's former one, which no longer names these rows.
        sync_marks::touch(db, copy.conflict_of);
    });
}

void drop_conflict_copy(std::int64_t copy_id) {
    const std::string subject = std::to_string(copy_id);
    access::write("drop_conflict_copy", subject, [&](SQLite::Database& db) {
        const EventRecord copy = copy_of(db, copy_id, "drop_conflict_copy " + subject);
        // Only the copy's own rows go; the shared event is not changed, so there is nothing to
        // mark for sync.
        remove_rows(db, copy.uid, true);
    });
}

void mark_conflict_copy(std::string_view copy_uid, std::string_view conflict_of, std::string_view fields) {
    access::write("mark_conflict_copy", copy_uid, [&](SQLite::Database& db) {
        // Marks every row of the uid, so a series turns into a copy as a whole. A uid that matches
        // nothing changes no event and raises no error.
        SQLite::Statement mark(db, "UPDATE events SET conflict_of = ?, conflict_fields = ? WHERE uid = ?");
        mark.bind(1, std::string(conflict_of));
        mark.bind(2, std::string(fields));
        mark.bind(3, std::string(copy_uid));
        mark.exec();
        // Done in the same write as the marking; an entry left here would keep the copy queued for
        // sync.
        SQLite::Statement leave(db, "DELETE FROM sync_items WHERE uid = ?");
        leave.bind(1, std::string(copy_uid));
        leave.exec();
    });
}

}  // namespace harnoly::database
