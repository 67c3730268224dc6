// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// One sync of the records file's shared calendar with its CalDAV server.
#pragma once

#include "core/sync/sync_run.hpp"
#include "net/caldav_account.hpp"

namespace harnoly::net {

// Syncs the events of database::db_path() with `account`'s collection,
// which must be the one the records file keeps (sync::save_account);
// plain http to another machine only when the file records it confirmed.
// Throws sync::ServerError when the server cannot be reached or refuses, or
// the account is not the file's; the records then hold what the last whole
// step left.
sync::SyncReport sync_records(const CalDavAccount& account);

}  // namespace harnoly::net
