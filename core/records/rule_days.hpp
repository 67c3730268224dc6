// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The dates a repeat rule picks in one of its periods (a day, a week, a month
// or a year), read as libical reads the BY-parts, the start filling in what
// the rule leaves out. A date is a day number, days since 1970-01-01.
#pragma once

#include "core/records/rule_parts.hpp"

#include <array>
#include <cstdint>
#include <vector>

namespace harnoly::recurrence {

long day_number(Date d);
Date date_of(long day);

class PeriodDays {
public:
    // `parts` must hold no part the screen refuses (BYWEEKNO, a numbered
    // BYDAY outside a monthly or yearly rule, BYYEARDAY outside a yearly one).
    PeriodDays(const RuleParts& parts, Date start);

    // The period holding day `day`: the day itself, the week (counted from
    // the week start), the month (year × 12 + month − 1) or the year. A
    // weekly rule's weeks count from the start's; libical, given a start
    // later in the week than the first BYDAY day, may count from the week
    // before, which moves the dates but not the waits between them.
    long period_of(long day) const;

    // The first period from `period` on that may hold a date: for a daily
    // rule, the next day of a BYMONTH month on a BYMONTHDAY day (looked for
    // over at most nine years); any other period is its own.
    long first_possible(long period) const;

    // The dates of `period`, ascending, after BYSETPOS chose among them;
    // `held` is how many there were before it chose.
    void dates(long period, std::vector<long>& out, int& held) const;

private:
    void day_dates(long day, std::vector<long>& out) const;
    void week_dates(long week, std::vector<long>& out) const;
    // These two give how many dates libical counts for BYSETPOS.
    int month_dates(long month_index, std::vector<long>& out) const;
    int year_dates(long year, std::vector<long>& out) const;
    std::array<std::uint32_t, 12> year_base(int year, int& total) const;
    void choose(std::vector<long>& out, int total) const;
    bool month_allowed(int month) const;

    const RuleParts& parts_;
    // What the rule leaves out, libical takes from the start.
    std::vector<int> start_days_;
    std::vector<int> start_months_;
    int start_weekday_;
    // A daily rule's BYMONTHDAY days that libical can match: the positive ones.
    std::vector<int> positive_days_;
};

}  // namespace harnoly::recurrence
