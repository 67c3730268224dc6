// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Korean public holidays by year, worked out from holidays_kr.json: fixed and
// lunar holidays, substitute holidays and the dated one-off holidays.
#pragma once

#include "core/calendar/date.hpp"
#include "core/korean/holiday_data.hpp"

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace harnoly::holidays {

struct Holiday {
    Date date;
    // The holiday's key; a substitute holiday carries the key of the holiday
    // it stands in for.
    std::string key;
    std::string name_ko;
    std::string name_en;
    bool substitute = false;
    bool one_off = false;

    bool operator==(const Holiday&) const = default;
};

// The holidays of one Gregorian year in date order (the file's order within a
// date). A lunar holiday is missing where the year has no lunar dates.
std::vector<Holiday> compute_year(const HolidayData& data, int year);

class YearHolidays {
public:
    explicit YearHolidays(std::vector<Holiday> holidays) : holidays_(std::move(holidays)) {}

    const std::vector<Holiday>& all() const { return holidays_; }
    // The holidays on `d`; empty when none (or `d` lies in another year).
    std::span<const Holiday> on(Date d) const;

private:
    std::vector<Holiday> holidays_;
};

// The holidays of `year` from holidays_kr.json (read on first use). Recent
// years are kept, so the days of a month cost a lookup each. Throws
// std::runtime_error naming the file, the member and the reason when the file
// is missing or breaks the format.
std::shared_ptr<const YearHolidays> of_year(int year);

// The holidays on `d`, as of_year.
std::vector<Holiday> on(Date d);

// Reads `file` instead of holidays_kr.json of the resource data directory
// from the next lookup on, and drops whatever was loaded.
void set_file(std::filesystem::path file);

}  // namespace harnoly::holidays
