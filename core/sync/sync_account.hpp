// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The shared calendar of a records file: where it is and who signs in (the
// password lives in the desktop's keyring, never here), and the
// congregation's one-way public collection. Kept in the records file
// itself, so each file has its own.
#pragma once

#include <string>

namespace harnoly::sync {

// (Every member has an initializer, so designated initializers may name a few.)
struct SyncAccount {
    std::string url{};  // the shared collection; empty: no shared calendar
    std::string user{};
    bool plain_http_confirmed = false;
    std::string public_url{};         // the congregation's one-way collection; empty: none
    bool public_church_year = false;  // publish the church year's Sundays and feasts there too
    friend bool operator==(const SyncAccount&, const SyncAccount&) = default;
};

// The account of database::db_path(); empty fields when none is set.
SyncAccount load_account();

// Keeps the account. A new shared URL starts over with that collection:
// every event of the file waits to be sent to it; an empty one ends the
// sharing and forgets what was waiting.
void save_account(const SyncAccount& account);

// Changes waiting to be sent; 0 without a shared calendar.
int pending_count();

}  // namespace harnoly::sync
