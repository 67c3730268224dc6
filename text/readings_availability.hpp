// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Whether the readings can be shown. A lectionary that cannot be read at
// start leaves the program running without readings: notes, sermons and
// events do not depend on it.
#pragma once

#include "core/calendar/lectionary.hpp"

#include <string_view>

namespace harnoly::ui {

// Marks the readings unavailable (or available again) for the whole process.
void set_readings_unavailable(bool unavailable);
bool readings_unavailable();

// The lectionary's entry for the key and year, or none while the readings
// are unavailable: the unreadable file is not read again at every lookup.
const lectionary::ReadingSet* available_readings(std::string_view lectionary_key,
                                                 std::string_view year_letter);

}  // namespace harnoly::ui
