// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// One sync of a shared calendar: what changed on the server comes here first
// (by sync token, or by comparing ETags when the token is refused), merged
// with what changed here, then what waits here is sent under ETag
// conditions. A failed sync leaves this machine's side as it was before its
// last whole step, and the next sync picks up from there.
#pragma once

#include "core/sync/calendar_server.hpp"
#include "core/sync/local_calendar.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace harnoly::sync {

struct SyncReport {
    int received = 0;      // events taken from the server
    int removed_here = 0;  // events removed here because the server removed them
    int sent = 0;          // events created or changed on the server
    int removed_there = 0;
    std::vector<std::string> skipped;    // server resources that could not be read, and why
    std::vector<std::string> conflicts;  // "uid: FIELD, FIELD" for each conflict copy kept
    bool full_compare = false;           // the token was refused and ETags were compared
};

// The resource name a new event of `uid` gets: the uid itself when it is
// plain (letters, digits, '-', '_', '.'), otherwise a plain form of it with
// a hash of the whole, so no '/' or '@' ever reaches a name.
std::string resource_name(std::string_view uid);

// `stamp` is the UTC date-time written as DTSTAMP into merged resources.
// Throws ServerError when the server cannot be reached or refuses.
SyncReport run_sync(CalendarServer& server, LocalCalendar& local, std::string_view stamp);

}  // namespace harnoly::sync
