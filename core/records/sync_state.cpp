// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/records/sync_state.hpp"

#include "core/records/db_access.hpp"
#include "core/records/sync_marks.hpp"

#include <array>
#include <utility>

namespace harnoly::database::sync_state {
namespace {

// Keeps what syncing knows in two tables: sync_collections with a row per role (address, user,
// token, ctag, flags) and sync_items with a row per event UID (href, etag, base, state). The
// public functions on a role or an item each open their own access::run or access::write, while
// the helpers that take a database work inside the caller's. A new address in save_collection
// discards what was known of the old one, and carry_into_restored brings both tables into a
// restored file and works out the states again there. kStateNames translates states to and from
// their stored names.
constexpr std::array<std::pair<State, std::string_view>, 4> kStateNames{{
    {State::clean, "clean"},
    {State::added, "added"},
    {State::changed, "changed"},
    {State::removed, "removed"},
}};

// A value missing from the table is written as a change, the same fallback state_of uses, so it is
// not mistaken for clean.
std::string_view name_of(State state) {
    for (const auto& [value, name] : kStateNames) {
        if (value == state)
            return name;
    }
    return "changed";
}

// The table's CHECK allows only the four names; anything else reads as a change to send.
State state_of(std::string_view name) {
    for (const auto& [value, text] : kStateNames) {
        if (text == name)
            return value;
    }
    return State::changed;
}

// item_of and bind_item rely on this order by position. Conditions are appended to it as text and
// so begin with a space.
constexpr const char* kItemColumns = "SELECT uid, href, etag, base, state FROM sync_items";

Item item_of(SQLite::Statement& row) {
    return {row.getColumn(0).getString(), row.getColumn(1).getString(), row.getColumn(2).getString(),
            row.getColumn(3).getString(), state_of(row.getColumn(4).getString())};
}

// Binds `item` to the five places of an insert in kItemColumns' order.
void bind_item(SQLite::Statement& insert, const Item& item) {
    insert.bind(1, item.uid);
    insert.bind(2, item.href);
    insert.bind(3, item.etag);
    insert.bind(4, item.base);
    insert.bind(5, std::string(name_of(item.state)));
}

// `where` becomes part of the SQL and needs exactly one placeholder, while `value` is bound. Only
// the first row is read, so a condition that can match several has to order them itself.
std::optional<Item> item_where(std::string_view operation, const char* where, std::string_view value) {
    return access::run(operation, value, [&](SQLite::Database& db) -> std::optional<Item> {
        SQLite::Statement select(db, std::string(kItemColumns) + where);
        select.bind(1, std::string(value));
        if (!select.executeStep())
            return std::nullopt;
        return item_of(select);
    });
}

// A role without a row gives a default Collection, not an error.
Collection collection_in(SQLite::Database& db, std::string_view role) {
    SQLite::Statement select(db,
                             "SELECT url, user_name, token, ctag, plain_http_confirmed, church_year"
                             " FROM sync_collections WHERE role = ?");
    select.bind(1, std::string(role));
    if (!select.executeStep())
        return {};
    return {select.getColumn(0).getString(),   select.getColumn(1).getString(),
            select.getColumn(2).getString(),   select.getColumn(3).getString(),
            select.getColumn(4).getInt() != 0, select.getColumn(5).getInt() != 0};
}

// Every event of the file waits to be sent to a new shared collection.
void start_over(SQLite::Database& db, bool sharing) {
    // Hrefs, etags and base texts belong to the old collection, so clean rows go as well. When
    // sharing is switched off the table then stays empty.
    db.exec("DELETE FROM sync_items");
    db.exec("UPDATE sync_collections SET token = '', ctag = '' WHERE role = 'shared'");
    if (sharing) {
        // DISTINCT because several events can carry one UID, which gets a single row.
        db.exec(
            "INSERT INTO sync_items (uid, state) SELECT DISTINCT uid, 'added' FROM events"
            " WHERE uid <> '' AND conflict_of = ''");
    }
}

// Lets a caller ask first, since preparing a statement on a table that does not exist throws.
bool has_table(SQLite::Database& db, const char* name) {
    SQLite::Statement table(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?");
    table.bind(1, name);
    table.executeStep();
    return table.getColumn(0).getInt() > 0;
}

// The restored events against what the server was last known to hold: a
// UID it has counts as changed here, one gone from the events as removed,
// one it never had as added.
constexpr const char* kRestoredMarks[] = {
    "UPDATE sync_items SET state = 'changed' WHERE href <> '' AND state <> 'added'"
    " AND uid IN (SELECT uid FROM events WHERE conflict_of = '')",
    "UPDATE sync_items SET state = 'added' WHERE href = ''",
    "DELETE FROM sync_items WHERE href = '' AND uid NOT IN (SELECT uid FROM events WHERE conflict_of = '')",
    "UPDATE sync_items SET state = 'removed' WHERE href <> ''"
    " AND uid NOT IN (SELECT uid FROM events WHERE conflict_of = '')",
    "INSERT INTO sync_items (uid, state) SELECT DISTINCT uid, 'added' FROM events WHERE uid <> ''"
    " AND conflict_of = '' AND uid NOT IN (SELECT uid FROM sync_items)",
};

}  // namespace

Collection collection(std::string_view role) {
    return access::run("sync collection", role,
                       [&](SQLite::Database& db) { return collection_in(db, role); });
}

// Writes the address, user and flags of `wanted` but not its token or ctag, which stay as stored
// unless the address changes. A new user name alone therefore keeps both them and the items.
void save_collection(std::string_view role, const Collection& wanted) {
    access::write("save sync collection", role, [&](SQLite::Database& db) {
        // Has to be read before the upsert; afterwards the stored address would equal the wanted
        // one every time.
        const Collection before = collection_in(db, role);
        SQLite::Statement save(db,
                               "INSERT INTO sync_collections (role, url, user_name, plain_http_confirmed,"
                               " church_year) VALUES (?, ?, ?, ?, ?) ON CONFLICT (role) DO UPDATE SET"
                               " url = excluded.url, user_name = excluded.user_name,"
                               " plain_http_confirmed = excluded.plain_http_confirmed,"
                               " church_year = excluded.church_year");
        save.bind(1, std::string(role));
        save.bind(2, wanted.url);
        save.bind(3, wanted.user);
        save.bind(4, wanted.plain_http_confirmed ? 1 : 0);
        save.bind(5, wanted.church_year ? 1 : 0);
        save.exec();
        if (before.url == wanted.url)
            return;
        // The items belong to the shared collection, so a new address for another role clears just
        // that role's token and ctag.
        if (role == kShared) {
            start_over(db, !wanted.url.empty());
        } else {
            SQLite::Statement forget(db, "UPDATE sync_collections SET token = '', ctag = '' WHERE role = ?");
            forget.bind(1, std::string(role));
            forget.exec();
        }
    });
}

// An UPDATE alone: for a role that has no row yet, nothing is stored and no error is raised.
void set_token(std::string_view role, std::string_view token) {
    access::write("set sync token", role, [&](SQLite::Database& db) {
        SQLite::Statement update(db, "UPDATE sync_collections SET token = ? WHERE role = ?");
        update.bind(1, std::string(token));
        update.bind(2, std::string(role));
        update.exec();
    });
}

std::optional<Item> item_by_uid(std::string_view uid) {
    return item_where("sync item", " WHERE uid = ?", uid);
}

// An empty href finds nothing, although unsent items are stored with one. If two UIDs have the
// same href, the lower UID is returned.
std::optional<Item> item_by_href(std::string_view href) {
    // (href <> '' lets SQLite use the partial index on href.)
    return item_where("sync item at", " WHERE href = ? AND href <> '' ORDER BY uid LIMIT 1", href);
}

// Maps href to etag for items in any state, those waiting for removal included. Items that lack
// either value are left out, and if an href occurs twice the first row read is kept.
std::map<std::string, std::string> known_etags() {
    return access::run("known sync etags", "", [](SQLite::Database& db) {
        SQLite::Statement select(db, "SELECT href, etag FROM sync_items WHERE href <> '' AND etag <> ''");
        std::map<std::string, std::string> known;
        while (select.executeStep())
            known.emplace(select.getColumn(0).getString(), select.getColumn(1).getString());
        return known;
    });
}

// Includes 'removed' items, whose events are gone; the state tells the caller which kind of
// sending each one needs.
std::vector<Item> pending_items() {
    return access::run("pending sync items", "", [](SQLite::Database& db) {
        SQLite::Statement select(db, std::string(kItemColumns) + " WHERE state <> 'clean' ORDER BY uid");
        std::vector<Item> items;
        while (select.executeStep())
            items.push_back(item_of(select));
        return items;
    });
}

int pending_count() {
    return access::run("pending sync count", "", [](SQLite::Database& db) {
        // Without a shared calendar the count is 0 even if rows are waiting; pending_items makes
        // no such test.
        if (!sync_marks::sharing(db))
            return 0;
        return db.execAndGet("SELECT count(*) FROM sync_items WHERE state <> 'clean'").getInt();
    });
}

// Replaces the whole row, so a field left empty in `item` clears the stored one. To change one
// field, start from the item as it was read.
void put_item(const Item& item) {
    access::write("keep sync item", item.uid, [&](SQLite::Database& db) {
        SQLite::Statement put(db,
                              "INSERT INTO sync_items (uid, href, etag, base, state) VALUES (?, ?, ?, ?, ?)"
                              " ON CONFLICT (uid) DO UPDATE SET href = excluded.href, etag = excluded.etag,"
                              " base = excluded.base, state = excluded.state");
        bind_item(put, item);
        put.exec();
    });
}

// Forgets the UID whatever its state, including a change still waiting to be sent; an unknown UID
// is no error.
void drop_item(std::string_view uid) {
    access::write("forget sync item", uid, [&](SQLite::Database& db) {
        SQLite::Statement drop(db, "DELETE FROM sync_items WHERE uid = ?");
        drop.bind(1, std::string(uid));
        drop.exec();
    });
}

// Replaces the sync tables of `restored` with those of `current`, then marks where the restored
// events differ from what the server was known to hold. When `current` shares no calendar,
// `restored` is left untouched. Both sync tables must already exist in `restored`, and no
// transaction is opened here, so the caller has to provide one if the steps are to hold together.
void carry_into_restored(SQLite::Database& current, SQLite::Database& restored) {
    // The table checks come first because sharing() itself queries sync_collections and would
    // throw without it.
    if (!has_table(current, "sync_collections") || !has_table(current, "sync_items") ||
        !sync_marks::sharing(current))
        return;
    restored.exec("DELETE FROM sync_collections");
    restored.exec("DELETE FROM sync_items");
    SQLite::Statement collections(
        current,
        "SELECT role, url, user_name, token, ctag, plain_http_confirmed, church_year"
        " FROM sync_collections WHERE role IN ('shared', 'public')");
    // This insert and the one for sync_items name no columns, so the bindings have to follow the
    // column order of the tables.
    SQLite::Statement add_collection(restored, "INSERT INTO sync_collections VALUES (?, ?, ?, ?, ?, ?, ?)");
    while (collections.executeStep()) {
        // All seven values go over as text, the two flags as '0' or '1', which getInt in
        // collection_in turns back into numbers.
        for (int i = 0; i < 7; ++i)
            add_collection.bind(i + 1, collections.getColumn(i).getString());
        add_collection.exec();
        add_collection.reset();
    }
    SQLite::Statement items(current, std::string(kItemColumns));
    SQLite::Statement add_item(restored, "INSERT INTO sync_items VALUES (?, ?, ?, ?, ?)");
    while (items.executeStep()) {
        // Passing through Item means a state name that is not known arrives as 'changed'.
        bind_item(add_item, item_of(items));
        add_item.exec();
        add_item.reset();
    }
    // These compare the copied items with the events of `restored`, so they have to run after the
    // copying. A clean item with an href becomes 'changed' if its event is in the restored file
    // and 'removed' if it is not.
    for (const char* mark : kRestoredMarks)
        restored.exec(mark);
}

}  // namespace harnoly::database::sync_state
