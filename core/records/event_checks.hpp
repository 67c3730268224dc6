// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The checks an event's fields pass before they are stored.
#pragma once

#include "core/records/events.hpp"

#include <string_view>

namespace harnoly::database {

// The longest UID an event keeps, in bytes.
inline constexpr std::size_t kMaxUidBytes = 255;

// True when `text` holds nothing but spaces: ASCII white space, no-break
// spaces and the ideographic space a Korean keyboard types.
bool is_blank(std::string_view text);

// True for "HH:MM" with HH 00..23 and MM 00..59.
bool is_clock_time(std::string_view text);

// Throws InvalidEvent, its message starting with `where`, for a blank title, a
// malformed or missing time, an end before the start, an end date that is no
// date, not after `d` or too far after it, an overlong UID, more alerts or
// alerts farther from the start than event_alerts.hpp allows, or a refused
// rule.
void check_fields(const EventFields& fields, Date d, std::string_view where);

}  // namespace harnoly::database
