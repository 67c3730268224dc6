// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The church year as iCalendar (RFC 5545), written by libical.
#pragma once

#include "core/date.hpp"
#include "core/day_names.hpp"

#include <string>

namespace harnoly::ics {

// The Sundays and feasts with readings of their own from `from` to `to`, as
// all-day events: summary the day's name, description its season, colour and
// readings, category its colour, and a UID made of the date and the day's
// lectionary key, so that a second import updates the first.
std::string church_year_calendar(Date from, Date to, names::Lang lang, bool with_readings);

}  // namespace harnoly::ics
