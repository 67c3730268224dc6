// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The shared calendar's outbox kept from inside each event writer's own
// transaction: after a write touching the events of a UID, that UID waits to
// be sent (added, changed, or removed once its events are gone). Only while
// a shared calendar is set; conflict copies never enter it.
#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <string>

namespace harnoly::database::sync_marks {

// Whether the file names a shared calendar.
bool sharing(SQLite::Database& db);

// Marks `uid` after its events were written: 'added' while the server has
// never had it, 'changed' once it has, 'removed' when no event of it is
// left (a UID never sent is then forgotten). Does nothing for an empty UID
// or when no shared calendar is set.
void touch(SQLite::Database& db, const std::string& uid);

}  // namespace harnoly::database::sync_marks
