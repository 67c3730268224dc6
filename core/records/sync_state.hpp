// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The shared calendar's state in the records file: the collections (where,
// who, the sync token) and, per event UID, where its resource lives, the
// ETag and text last agreed on with the server (the base) and whether it
// waits to be sent. The event writers keep the state in step (sync_marks);
// the sync reads and writes it through here.
#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace harnoly::database::sync_state {

inline constexpr std::string_view kShared = "shared";
inline constexpr std::string_view kPublic = "public";

struct Collection {
    std::string url{};  // empty: none
    std::string user{};
    std::string token{};
    std::string ctag{};
    bool plain_http_confirmed = false;
    bool church_year = false;
    friend bool operator==(const Collection&, const Collection&) = default;
};

enum class State { clean, added, changed, removed };

struct Item {
    std::string uid;
    std::string href;
    std::string etag;
    std::string base;
    State state = State::clean;
    friend bool operator==(const Item&, const Item&) = default;
};

// The collection of `role` (kShared or kPublic); empty fields when none is set.
Collection collection(std::string_view role);

// Keeps the collection of `role`. A shared collection whose URL changes
// starts over: what was known of the old one is forgotten, the token too,
// and every event waits to be sent to the new one (none when the URL is
// emptied). One transaction.
void save_collection(std::string_view role, const Collection& collection);

void set_token(std::string_view role, std::string_view token);

std::optional<Item> item_by_uid(std::string_view uid);
std::optional<Item> item_by_href(std::string_view href);

// Href to ETag of every item that has both.
std::map<std::string, std::string> known_etags();

// The items waiting to be sent (added, changed, removed), by UID.
std::vector<Item> pending_items();

// How many items wait to be sent; 0 without a shared calendar.
int pending_count();

// Keeps `item` as given (by its UID).
void put_item(const Item& item);

// Forgets the item of `uid`.
void drop_item(std::string_view uid);

// For the restore: the sync state of `current` (the records file being
// replaced) carried into `restored` (the new content), when `current`
// names a shared calendar; the restored events then count as changes made
// here against what the server was last known to hold. Without one in
// `current`, `restored` keeps its own state. Runs in the caller's
// transaction on `restored`.
void carry_into_restored(SQLite::Database& current, SQLite::Database& restored);

}  // namespace harnoly::database::sync_state
