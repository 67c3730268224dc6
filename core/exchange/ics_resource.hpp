// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// One event UID as one calendar resource, for the shared calendar: written
// by the export's own writer (a series with its rule, skipped dates and
// changed occurrences, and the VTIMEZONE its times need), and read back by
// the import, so a resource from the server updates the events of its UID
// and never doubles them.
#pragma once

#include "core/exchange/ics_import.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace harnoly::ics {

// The events of `uid` (no conflict copy) as one iCalendar text, times in
// the Olson zone `zone` (empty: the system's); none when no event has that UID.
std::optional<std::string> event_resource(std::string_view uid, const std::string& zone);

// The events of the resource `text` in place of those of `uid`. Only the
// resource's VEVENTs of that UID are taken (a resource speaks for its own
// UID alone); a colour the resource does not name stays as stored. When
// none of them can be kept, the stored events stay as they are. Runs in the
// caller's database::Batch when one is open. Throws ImportError for a text
// that is no readable calendar, writing nothing.
ImportSummary take_resource(std::string_view uid, std::string_view text, const std::string& zone);

// Keeps `text`, this machine's version of the shared event `conflict_of`,
// as a conflict copy of it (under a fresh UID, never synced) naming the
// clashing `fields`; its UID. Throws ImportError as take_resource does.
std::string add_conflict_copy(std::string_view text, std::string_view conflict_of, std::string_view fields,
                              const std::string& zone);

}  // namespace harnoly::ics
