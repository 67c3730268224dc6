// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The season rules of the church year: from a date and its year's key dates,
// the season, week, colour and names the date takes.
#pragma once

#include "core/calendar/easter.hpp"
#include "core/calendar/liturgical.hpp"

namespace harnoly::liturgical {

// Sets the season, season line, week, colour and names of `day` by the first
// rule that claims its date, the rules taken in the church year's order.
// `day` comes with its date, is_sunday and observances set; `key` holds the
// key dates of the date's year. A special Sunday after Pentecost that names
// the day is taken out of its observances.
void place_in_church_year(const easter::KeyDates& key, LiturgicalDay& day);

}  // namespace harnoly::liturgical
