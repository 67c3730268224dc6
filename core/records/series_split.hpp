// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// "This and following": a series cut at one of its occurrences, the part
// before it kept, the rest a new series of its own, and what a move of an
// event to another date stores.
#pragma once

#include "core/calendar/date.hpp"
#include "core/records/events.hpp"

#include <cstdint>
#include <string>

namespace harnoly::database {

// The fields of a stored event, to store it again (elsewhere, or split).
EventFields fields_of(const EventRecord& event);

// The rule the part of the series from its occurrence `from` on repeats
// by: its own, a COUNT lessened by the occurrences before `from` (the
// skipped ones too, as COUNT counts them).
std::string rule_from(const EventRecord& series, Date from);

// The series `series_id` ends with its last date before its occurrence
// `from` (an UNTIL in place of its COUNT or UNTIL), and a new series (or a
// single event, for fields without a rule) with `fields` starts on `d`.
// What the series had from `from` on goes with it, moved by as many days as
// `from` moved to `d`: a skipped date stays skipped where the new series
// falls on it, a changed occurrence stays changed, linked to the new series
// (or, where that does not fall on its moved date, a single event of its
// own). All in one transaction. Returns the new event's id. Throws when the
// series does not fall on `from`, and for its first date, which is the
// whole series (update_event).
std::int64_t split_series(std::int64_t series_id, Date from, Date d, const EventFields& fields);

// The whole series `series_id` moved to start on `start`, repeating by
// `rule` (see recurrence::rule_moved): its skipped and changed dates move by
// as many days, as split_series moves those it takes along. One
// transaction; throws when no series has that id.
void move_series(std::int64_t series_id, Date start, const std::string& rule);

}  // namespace harnoly::database
