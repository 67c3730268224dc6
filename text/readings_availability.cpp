// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "text/readings_availability.hpp"

namespace harnoly::ui {
namespace {

// Puts one process-wide flag in front of the lectionary lookup: while it is set, each lookup
// returns null without reaching the lectionary, so callers must check the pointer before using it.
bool unavailable_flag = false;

}  // namespace

void set_readings_unavailable(bool unavailable) { unavailable_flag = unavailable; }

bool readings_unavailable() { return unavailable_flag; }

const lectionary::ReadingSet* available_readings(std::string_view lectionary_key,
                                                 std::string_view year_letter) {
    return unavailable_flag ? nullptr : lectionary::get_readings(lectionary_key, year_letter);
}

}  // namespace harnoly::ui
