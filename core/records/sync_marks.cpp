// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/records/sync_marks.hpp"

namespace harnoly::database::sync_marks {

// Derives the outbox row of one UID from what the events table holds at that moment, so touch has
// to run after the write, on the same connection.
bool sharing(SQLite::Database& db) {
    return db.execAndGet("SELECT EXISTS (SELECT 1 FROM sync_collections WHERE role = 'shared' AND url <> '')")
               .getInt() != 0;
}

void touch(SQLite::Database& db, const std::string& uid) {
    if (uid.empty() || !sharing(db))
        return;
    SQLite::Statement present(db, "SELECT EXISTS (SELECT 1 FROM events WHERE uid = ? AND conflict_of = '')");
    present.bind(1, uid);
    present.executeStep();
    if (present.getColumn(0).getInt() != 0) {
        // A row without an href stays 'added' however often its event is edited. One with an href
        // that was 'removed' becomes 'changed' when its event comes back.
        SQLite::Statement mark(db,
                               "INSERT INTO sync_items (uid, state) VALUES (?, 'added') ON CONFLICT (uid) DO"
                               " UPDATE SET state = CASE WHEN state = 'added' OR href = '' THEN 'added'"
                               " ELSE 'changed' END");
        mark.bind(1, uid);
        mark.exec();
        return;
    }
    // Without an href there is nothing on the server to delete, so the row can go; otherwise it
    // stays to carry the href for the removal.
    SQLite::Statement never_sent(db, "DELETE FROM sync_items WHERE uid = ? AND href = ''");
    never_sent.bind(1, uid);
    never_sent.exec();
    SQLite::Statement removed(db, "UPDATE sync_items SET state = 'removed' WHERE uid = ? AND href <> ''");
    removed.bind(1, uid);
    removed.exec();
}

}  // namespace harnoly::database::sync_marks
