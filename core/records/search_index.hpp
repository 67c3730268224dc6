// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The full-text indexes over notes, sermons and events, kept in step by the
// program itself: every writer calls in here inside its own transaction.
// (SQLite refuses FTS5 inside triggers once the schema is not trusted, and a
// records file's schema never is.)
#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdint>
#include <string>

namespace harnoly::database::search_index {

enum class Indexed { notes, sermons, events };

// Makes the index entry of row `rowid` of `table` match the row as it now
// stands; removes it when the row is gone.
void refresh(SQLite::Database& db, Indexed table, std::int64_t rowid);

// The same for the note or sermon of the date key `key`.
void refresh_date(SQLite::Database& db, Indexed table, const std::string& key);

// Empties every index and fills it again from the rows.
void rebuild(SQLite::Database& db);

// Whether the rows and the indexes hold the same keys: a cheap look that
// finds rows another program added, replaced or removed.
bool keys_in_step(SQLite::Database& db);

// Brings every index in step with its rows, text included.
void catch_up(SQLite::Database& db);

}  // namespace harnoly::database::search_index
