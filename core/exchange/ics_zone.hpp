// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Time zones as calendar files name them: by their Olson name alone
// ("Asia/Seoul"), never with libical's own prefix.
#pragma once

#include <libical/ical.h>

#include <string>

namespace harnoly::ics {

// The zone `olson` names, whose TZID is that name and whose VTIMEZONE
// (zone_component) libical builds from the system's zone data; libical's UTC
// zone for the names of UTC; null for a name libical does not know. Zones
// are made once and kept for the life of the program.
icaltimezone* named_zone(const std::string& olson);

// True when `zone` is libical's UTC zone.
bool is_utc(const icaltimezone* zone);

}  // namespace harnoly::ics
