// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Where the official KASI lunar tables (한국천문연구원 음양력 자료, 1900–2050)
// begin a lunar month on another day than ICU's Korean calendar. The table
// wins; each entry moves one month start, and the previous month's last day
// moves with it. Found by comparing every day 1900-01-01 to 2050-12-31 of ICU
// 72's dangi calendar with the KASI tables; the new moon of these months falls
// within minutes of midnight in Korea.
#pragma once

#include "core/calendar/date.hpp"

#include <array>

namespace harnoly::lunar {

struct MonthStartCorrection {
    int year;  // lunar year
    int month;
    bool leap;
    Date first_day;  // the Gregorian date of the month's first day in the KASI table
};

inline constexpr std::array<MonthStartCorrection, 1> kMonthStartCorrections{{
    // KASI: 2017-02-26 is 2/1; ICU starts the month on 2017-02-27.
    {2017, 2, false, date::make(2017, 2, 26)},
}};

}  // namespace harnoly::lunar
