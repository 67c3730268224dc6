// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/records/rule_parts.hpp"

#include <libical/ical.h>

#include <cctype>

namespace harnoly::recurrence {
namespace {

// The values of one BY-part: its array ends at ICAL_RECURRENCE_ARRAY_MAX.
template <std::size_t N>
std::vector<int> values_of(const short (&array)[N]) {
    std::vector<int> values;
    // The bound is tested before the element is read, so an array filled to its end without the
    // closing mark is not overrun.
    for (std::size_t i = 0; i < N && array[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i)
        values.push_back(array[i]);
    return values;
}

// libical numbers weekdays from Sunday = 1.
int monday_first(int sunday_one) { return (sunday_one + 5) % 7; }

Frequency frequency_of(icalrecurrencetype_frequency freq) {
    switch (freq) {
        case ICAL_WEEKLY_RECURRENCE:
            return Frequency::weekly;
        case ICAL_MONTHLY_RECURRENCE:
            return Frequency::monthly;
        case ICAL_YEARLY_RECURRENCE:
            return Frequency::yearly;
        // Any frequency not named above also lands here, so the caller must keep to the four that
        // parts_of accepts.
        default:
            return Frequency::daily;
    }
}

std::string lowercase(const char* text) {
    std::string lower;
    // A null pointer gives an empty string. The cast to unsigned char matters because std::tolower
    // is undefined for negative values other than EOF.
    for (; text != nullptr && *text != '\0'; ++text)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(*text)));
    return lower;
}

}  // namespace

RuleParts parts_of(const icalrecurrencetype& rule) {
    RuleParts parts;
    parts.frequency = frequency_of(rule.freq);
    parts.interval = rule.interval;
    parts.week_start = monday_first(static_cast<int>(rule.week_start));
    for (const int month : values_of(rule.by_month)) {
        // A leap month is stored under its plain number, 5L as 5, so the flag is the only trace of
        // it. One such month sets it for the whole rule.
        parts.leap_month = parts.leap_month || icalrecurrencetype_month_is_leap(static_cast<short>(month));
        parts.months.push_back(icalrecurrencetype_month_month(static_cast<short>(month)));
    }
    parts.month_days = values_of(rule.by_month_day);
    parts.year_days = values_of(rule.by_year_day);
    parts.week_numbers = values_of(rule.by_week_no);
    for (const int day : values_of(rule.by_day)) {
        const auto code = static_cast<short>(day);
        // libical packs position and weekday into one number. The braces fill WeekdayPick by
        // order, position first.
        parts.weekdays.push_back({icalrecurrencetype_day_position(code),
                                  monday_first(static_cast<int>(icalrecurrencetype_day_day_of_week(code)))});
    }
    parts.set_positions = values_of(rule.by_set_pos);
    for (const std::size_t count : {values_of(rule.by_hour).size(), values_of(rule.by_minute).size(),
                                    values_of(rule.by_second).size()}) {
        // An absent part counts as one, not zero, which would wipe out the product. BYHOUR=9,17
        // with BYMINUTE=0,30 gives 2 * 2 * 1 = 4.
        parts.times_a_day *= count == 0 ? 1 : static_cast<int>(count);
    }
    // A null time means the rule has no UNTIL, and `until` then stays empty. Otherwise only its
    // date is kept and the time of day is dropped.
    if (!icaltime_is_null_time(rule.until)) {
        parts.until = date::make(rule.until.year, static_cast<unsigned>(rule.until.month),
                                 static_cast<unsigned>(rule.until.day));
    }
    parts.count = rule.count;
    const std::string calendar = lowercase(rule.rscale);
    // RSCALE=GREGORIAN in any letter case is treated like no RSCALE, so `other_calendar` is filled
    // only when the calendar really differs.
    if (!calendar.empty() && calendar != "gregorian")
        parts.other_calendar = calendar;
    parts.skips_to_another_day = rule.skip == ICAL_SKIP_FORWARD || rule.skip == ICAL_SKIP_BACKWARD;
    return parts;
}

}  // namespace harnoly::recurrence
