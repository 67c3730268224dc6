// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The public-holiday rules of holidays_kr.json: each holiday's date rule and
// years, the substitute-holiday rules and the dated one-off holidays.
#pragma once

#include "core/calendar/date.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace harnoly::holidays {

// Years `from` to `to` inclusive.
struct YearRange {
    int from = 0;
    int to = date::kMaxYear;
};

bool in_years(const std::vector<YearRange>& years, int year);

enum class Calendar { solar, lunar };

// Holiday days lie at most this many days from their rule's date.
inline constexpr int kMaxOffset = 7;

struct HolidayRule {
    std::string key;
    std::string name_ko;
    std::string name_en;
    Calendar calendar = Calendar::solar;
    int month = 1;
    int day = 1;
    bool leap = false;         // lunar rules only
    std::vector<int> offsets;  // days from the rule's date that are holidays
    std::vector<YearRange> years;
};

// A holiday named in `keys` that falls on a Saturday, a Sunday or another
// holiday (each as `when` says) gives the next weekday that is no holiday.
struct SubstituteRule {
    std::vector<std::string> keys;
    bool on_saturday = false;
    bool on_sunday = false;
    bool on_other_holiday = false;
    std::vector<YearRange> years;
};

struct OneOffHoliday {
    Date date;
    std::string key;
    std::string name_ko;
    std::string name_en;
};

struct HolidayData {
    std::string substitute_name_ko;
    std::string substitute_name_en;
    std::vector<HolidayRule> rules;
    std::vector<SubstituteRule> substitutes;
    std::vector<OneOffHoliday> one_offs;
};

// Reads and checks `file`. Throws std::runtime_error "<file>: <member path>:
// <why>" for a file that cannot be read, is not JSON, or breaks the format.
HolidayData read_holiday_data(const std::filesystem::path& file);

}  // namespace harnoly::holidays
