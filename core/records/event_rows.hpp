// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The events table's rows, for the records' own writers (events.cpp, the
// series split): each takes the connection of the caller's transaction.
#pragma once

#include "core/records/events.hpp"

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace harnoly::database::rows {

std::optional<EventRecord> find_event(SQLite::Database& db, std::int64_t event_id);

// The stored series `series_id`, which must fall on `occurrence`; throws
// naming `where` otherwise.
EventRecord series_on(SQLite::Database& db, std::int64_t series_id, Date occurrence, std::string_view where);

// A new row on `key` with `uid`; linked to `series_id` as the changed
// occurrence of `original_date` unless `series_id` is 0. Returns its id.
std::int64_t insert_event(SQLite::Database& db, const std::string& key, const EventFields& fields,
                          const std::string& uid, std::int64_t series_id, const std::string& original_date);

// The series skips `key` (once, however often asked).
void skip_date(SQLite::Database& db, std::int64_t series_id, const std::string& key);

}  // namespace harnoly::database::rows
