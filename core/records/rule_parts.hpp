// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The parts of a repeat rule that decide which dates it falls on, taken from
// libical's reading of the rule text, so they can be checked without libical.
#pragma once

#include "core/records/recurrence.hpp"

#include <optional>
#include <string>
#include <vector>

struct icalrecurrencetype;

namespace harnoly::recurrence {

// RFC 5545's names of the weekdays, Monday first.
inline constexpr const char* kWeekdayCodes[] = {"MO", "TU", "WE", "TH", "FR", "SA", "SU"};

// One BYDAY entry: a weekday (0 = Monday .. 6 = Sunday) and its number in
// the month or year (2 = the second, -1 = the last; 0 = every one).
struct WeekdayPick {
    int position = 0;
    int weekday = 0;
};

struct RuleParts {
    Frequency frequency = Frequency::daily;
    int interval = 1;
    int week_start = 0;  // WKST, 0 = Monday
    std::vector<int> months;
    std::vector<int> month_days;  // negative counts from the month's end
    std::vector<int> year_days;   // negative counts from the year's end
    std::vector<int> week_numbers;
    std::vector<WeekdayPick> weekdays;
    std::vector<int> set_positions;
    // How many times of day each date brings (BYHOUR × BYMINUTE × BYSECOND).
    int times_a_day = 1;
    std::optional<Date> until{};
    int count = 0;  // 0: no COUNT
    // What libical follows beyond RFC 5545: another calendar (RSCALE) or a
    // day moved rather than left out when a month lacks it (SKIP).
    std::string other_calendar;
    bool skips_to_another_day = false;
    // A leap month (BYMONTH=5L), which only another calendar has.
    bool leap_month = false;
};

// The parts of `rule`, whose frequency is daily, weekly, monthly or yearly.
RuleParts parts_of(const icalrecurrencetype& rule);

}  // namespace harnoly::recurrence
