// The lunar date and holiday names of a day as the calendar shows them, in
// Korean or English.
#pragma once

#include "core/holidays.hpp"
#include "core/lunar.hpp"

#include <span>
#include <string>

namespace harnoly::korean_day {

// "음력 3월 15일", "음력 윤4월 1일"; "Lunar 3/15", "Lunar leap 4/1".
std::string lunar_text(const lunar::LunarDate& d, bool english);

// The names in order, joined by ", "; empty when there are none.
std::string holiday_names(std::span<const holidays::Holiday> holidays, bool english);

}  // namespace harnoly::korean_day
