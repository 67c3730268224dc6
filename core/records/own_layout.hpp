// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// What a records file built by this program holds: worked out once per
// layout version by building that layout in memory, so every migration is
// covered without a list of names to keep up.
#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <string>
#include <vector>

namespace harnoly::database::own_layout {

// One row of sqlite_master.
struct SchemaObject {
    std::string type;
    std::string name;
    std::string table;
    std::string sql;
};

// The layout of `version` (0 to kSchemaVersion) as a fresh file holds it.
const std::vector<SchemaObject>& objects_at(int version);

// Its tables that hold records: neither an index's own tables nor SQLite's.
const std::vector<std::string>& record_tables_at(int version);

// The objects of `db` that a file of layout `version` built by this program
// would not hold: unknown names, or own names with other definitions.
std::vector<SchemaObject> foreign_objects(SQLite::Database& db, int version);

// "trigger evil" for the user.
std::string describe(const SchemaObject& object);

}  // namespace harnoly::database::own_layout
