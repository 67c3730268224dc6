// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/records/conflict_count.hpp"

#include "core/records/db_access.hpp"

namespace harnoly::database {

// Counts distinct uids among the rows with a conflict_of, so a series of several rows counts once.
// COUNT returns a row even without matches, giving 0.
int conflict_copy_count() {
    return access::run("conflict_copy_count", "", [](SQLite::Database& db) {
        SQLite::Statement count(db, "SELECT COUNT(DISTINCT uid) FROM events WHERE conflict_of <> ''");
        count.executeStep();
        return count.getColumn(0).getInt();
    });
}

}  // namespace harnoly::database
