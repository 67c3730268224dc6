// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The records store's events as iCalendar components (libical).
#pragma once

#include "core/calendar/date.hpp"

#include <libical/ical.h>

#include <string>

namespace harnoly::ics {

// Adds to `calendar` the events of [from, to]: single events, and each series
// as one event with its rule, skipped dates (EXDATE) and changed occurrences
// (RECURRENCE-ID). Timed events are in `zone_name` with its VTIMEZONE, or
// floating when libical does not know that zone; UIDs come from the event ids.
void add_events(icalcomponent* calendar, Date from, Date to, const std::string& zone_name,
                icaltimetype stamp);

}  // namespace harnoly::ics
