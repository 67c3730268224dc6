// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Korean lunar dates (음력): ICU's Korean calendar, with the official tables of
// the Korea Astronomy and Space Science Institute (KASI) taking precedence
// where they cover the year (see core/lunar_corrections.hpp).
#pragma once

#include "core/calendar/date.hpp"

#include <optional>

namespace harnoly::lunar {

struct LunarDate {
    int year = 0;  // the Gregorian year in which this lunar year begins
    int month = 1;
    int day = 1;
    bool leap = false;  // 윤달

    bool operator==(const LunarDate&) const = default;
};

// Gregorian years with lunar dates. Before 1900 the Korean calendar followed
// older methods that ICU's astronomy does not reproduce; beyond 2100 no figure
// is offered.
inline constexpr int kFirstYear = 1900;
inline constexpr int kLastYear = 2100;

constexpr bool covers(Date d) { return date::year_of(d) >= kFirstYear && date::year_of(d) <= kLastYear; }

// The lunar date of `d`; no value outside the covered years.
std::optional<LunarDate> from_solar(Date d);

// The Gregorian date of a lunar date; no value when the lunar year has no such
// month or day or the date falls outside the covered years.
std::optional<Date> to_solar(const LunarDate& lunar);

}  // namespace harnoly::lunar
