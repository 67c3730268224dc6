// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The index of the Bible passages each sermon names in its title or text
// (table sermon_passages), kept in step by the code that saves sermons, in
// the same transaction, and filled for the sermons already stored when the
// table is made.
#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <string>

namespace harnoly::database::sermon_passages {

// Rewrites the rows of the sermon stored at `date_key` from its title and
// text as they are now in `db` (none when it names no passage or is gone).
void reindex(SQLite::Database& db, const std::string& date_key);

// Rewrites the rows of every stored sermon.
void reindex_all(SQLite::Database& db);

}  // namespace harnoly::database::sermon_passages
