// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/records/own_layout.hpp"

#include "core/records/database.hpp"
#include "core/records/db_access.hpp"
#include "core/records/schema.hpp"

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>

namespace harnoly::database::own_layout {
namespace {

// One version's layout, both lists read from the same in-memory build by build() and then kept by
// layout_at(). foreign_objects compares a file against `objects`; `record_tables` is the narrower
// list of names alone.
struct Layout {
    std::vector<SchemaObject> objects;
    std::vector<std::string> record_tables;
};

std::vector<SchemaObject> objects_of(SQLite::Database& db) {
    // Automatic indexes have a NULL definition in sqlite_master; coalesce turns it into an empty
    // string.
    SQLite::Statement rows(
        db, "SELECT type, name, tbl_name, coalesce(sql, '') FROM sqlite_master ORDER BY rowid");
    std::vector<SchemaObject> objects;
    while (rows.executeStep()) {
        objects.push_back({rows.getColumn(0).getString(), rows.getColumn(1).getString(),
                           rows.getColumn(2).getString(), rows.getColumn(3).getString()});
    }
    return objects;
}

// The in-memory database is gone once this returns, so everything needed is copied out into
// strings first.
Layout build(int version) {
    SQLite::Database db = access::open_file(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    schema::build_layout(db, version);
    Layout layout{objects_of(db), {}};
    // Type 'table' leaves out views, virtual tables and the shadow tables behind an index. In LIKE
    // a bare underscore matches any character, hence the escape: only names that really start with
    // "sqlite_" are dropped.
    SQLite::Statement tables(db,
                             "SELECT name FROM pragma_table_list WHERE schema = 'main' AND type = 'table'"
                             " AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name");
    while (tables.executeStep())
        layout.record_tables.push_back(tables.getColumn(0).getString());
    return layout;
}

// The lock is held through the build, so two threads never build the same version twice. The
// reference outlives the lock because a std::map does not move its elements on insertion and
// nothing here erases or changes one.
const Layout& layout_at(int version) {
    static std::mutex mutex;
    static std::map<int, Layout> built;
    const std::lock_guard<std::mutex> lock(mutex);
    auto found = built.find(version);
    if (found == built.end())
        found = built.emplace(version, build(version)).first;
    return found->second;
}

// The definition without its white space: an earlier program may have laid
// out the same statement otherwise.
std::string squeezed(const std::string& sql) {
    // "ON t (a, b)" and "ON t(a,b)" both become "ONt(a,b)"; upper and lower case still count as
    // different.
    std::string out;
    std::copy_if(sql.begin(), sql.end(), std::back_inserter(out),
                 [](char c) { return !std::isspace(static_cast<unsigned char>(c)); });
    return out;
}

// sqlite_master gives virtual tables the type "table" as well, so only the definition tells them
// apart.
bool is_virtual(const SchemaObject& object) { return object.sql.starts_with("CREATE VIRTUAL"); }

// A plain table is known by its name: its columns are checked apart, and
// each ALTER TABLE rewrites its definition.
bool same_object(const SchemaObject& own, const SchemaObject& found) {
    if (own.type != found.type || own.name != found.name || own.table != found.table)
        return false;
    // If either side is virtual the definitions are compared, so a virtual table under a plain
    // table's name is not the same object.
    if (own.type == "table" && !is_virtual(own) && !is_virtual(found))
        return true;
    return squeezed(own.sql) == squeezed(found.sql);
}

// SQLite's own tables and automatic indexes hold no code.
bool sqlites_own(const SchemaObject& object) {
    // A file in use can hold some that a fresh build lacks, such as sqlite_stat1 after ANALYZE.
    return (object.type == "table" || object.type == "index") && object.name.starts_with("sqlite_");
}

}  // namespace

const std::vector<SchemaObject>& objects_at(int version) { return layout_at(version).objects; }

const std::vector<std::string>& record_tables_at(int version) { return layout_at(version).record_tables; }

// Works one way only: an object the layout has and `db` lacks is not reported.
std::vector<SchemaObject> foreign_objects(SQLite::Database& db, int version) {
    const std::vector<SchemaObject>& own = objects_at(version);
    std::vector<SchemaObject> foreign;
    for (SchemaObject& object : objects_of(db)) {
        const bool known =
            sqlites_own(object) || std::any_of(own.begin(), own.end(),
                                               [&](const SchemaObject& o) { return same_object(o, object); });
        if (!known)
            foreign.push_back(std::move(object));
    }
    return foreign;
}

std::string describe(const SchemaObject& object) {
    return (is_virtual(object) ? "virtual table" : object.type) + " " + object.name;
}

}  // namespace harnoly::database::own_layout
