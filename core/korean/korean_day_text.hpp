// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The lunar date and holiday names of a day as the calendar shows them, in
// Korean or English.
#pragma once

#include "core/korean/holidays.hpp"
#include "core/korean/lunar.hpp"

#include <span>
#include <string>
#include <string_view>

namespace harnoly::korean_day {

// "음력 3월 15일", "음력 윤4월 1일"; "Lunar 3/15", "Lunar leap 4/1".
std::string lunar_text(const lunar::LunarDate& d, bool english);

// The small form for a month grid: the day, with the month on the 1st and
// the 15th ("3.1", "윤3.15" / "L3.15" for a leap month), else "16".
std::string lunar_cell_text(const lunar::LunarDate& d, bool english);

// The names in order, joined by `separator`; empty when there are none. A
// name equal to `said` (the day's own name, shown beside) is left out.
std::string holiday_names(std::span<const holidays::Holiday> holidays, bool english,
                          std::string_view separator = ", ", std::string_view said = {});

// The lunar date of `d` in lunar_text's words; empty outside the lunar years.
std::string lunar_text_of(Date d, bool english);

// The holidays on `d` in holiday_names' words. Throws what holidays::of_year
// throws.
std::string holiday_names_of(Date d, bool english, std::string_view said = {});

}  // namespace harnoly::korean_day
