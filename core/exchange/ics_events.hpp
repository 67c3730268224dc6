// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The records store's events as iCalendar components (libical).
#pragma once

#include "core/exchange/ics_write.hpp"
#include "core/records/events.hpp"

#include <libical/ical.h>

#include <iosfwd>

namespace harnoly::ics {

// True when any of `stored` has a time of day (its file then needs the zone).
bool any_timed(const database::StoredEvents& stored);

// Writes `stored` to `out`: single events, and each series as one event with
// its rule, skipped dates (EXDATE) and changed occurrences (RECURRENCE-ID,
// under the series' UID). Timed events are in `zone` (a named_zone, whose
// VTIMEZONE the caller writes; UTC; or floating when null), at seconds 00;
// UNTIL is in UTC when the times have a zone; EXDATE and RECURRENCE-ID take
// DTSTART's form; all-day events are dates with an exclusive DTEND.
void write_events(std::ostream& out, const database::StoredEvents& stored, icaltimezone* zone,
                  icaltimetype stamp, ExportReport& report);

}  // namespace harnoly::ics
