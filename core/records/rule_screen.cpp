// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/records/rule_screen.hpp"

#include "core/records/rule_days.hpp"

#include <algorithm>
#include <numeric>

namespace harnoly::recurrence {
namespace {

// A frequency's name in a rule, its period's name, and how many of its
// periods the Gregorian calendar takes to repeat itself, weekdays included
// (400 years).
struct FrequencyFacts {
    const char* name;
    const char* period;
    long in_400_years;
};

const FrequencyFacts& facts(Frequency frequency) {
    static constexpr FrequencyFacts kFacts[] = {{"DAILY", "day", 146097},
                                                {"WEEKLY", "week", 20871},
                                                {"MONTHLY", "month", 4800},
                                                {"YEARLY", "year", 400}};
    return kFacts[static_cast<int>(frequency)];
}

std::string listed(const std::vector<int>& values) {
    std::string text;
    for (const int value : values) {
        if (!text.empty())
            text += ',';
        text += std::to_string(value);
    }
    return text;
}

std::string listed(const std::vector<WeekdayPick>& picks) {
    std::string text;
    for (const WeekdayPick& pick : picks) {
        if (!text.empty())
            text += ',';
        if (pick.position != 0)
            text += std::to_string(pick.position);
        text += kWeekdayCodes[pick.weekday];
    }
    return text;
}

bool any_numbered(const std::vector<WeekdayPick>& picks) {
    return std::any_of(picks.begin(), picks.end(),
                       [](const WeekdayPick& pick) { return pick.position != 0; });
}

// Parts RFC 5545 gives no meaning under the rule's frequency.
std::string contradiction(const RuleParts& parts) {
    const std::string frequency = std::string("FREQ=") + facts(parts.frequency).name;
    if (!parts.week_numbers.empty() && parts.frequency != Frequency::yearly)
        return "BYWEEKNO does not go with " + frequency;
    if (!parts.year_days.empty() && parts.frequency != Frequency::yearly)
        return "BYYEARDAY does not go with " + frequency;
    if (!parts.month_days.empty() && parts.frequency == Frequency::weekly)
        return "BYMONTHDAY does not go with " + frequency;
    const bool by_period = parts.frequency == Frequency::daily || parts.frequency == Frequency::weekly;
    if (by_period && any_numbered(parts.weekdays))
        return "a numbered BYDAY (" + listed(parts.weekdays) + ") does not go with " + frequency;
    return "";
}

// Parts libical reads otherwise than RFC 5545, or not at all.
std::string misreading(const RuleParts& parts) {
    if (!parts.other_calendar.empty())
        return "RSCALE asks for another calendar (" + parts.other_calendar +
               ") than the Gregorian one kept here";
    if (parts.skips_to_another_day)
        return "SKIP moves a missing day to another, which the calendar does not follow";
    if (parts.leap_month)
        return "a leap month in BYMONTH belongs to another calendar";
    if (!parts.week_numbers.empty())
        return "libical puts BYWEEKNO dates outside the weeks named, and out of order";
    if (!parts.year_days.empty() && (!parts.months.empty() || !parts.month_days.empty()))
        return "libical cannot join BYYEARDAY with BYMONTH or BYMONTHDAY";
    const auto& days = parts.month_days;
    if (parts.frequency == Frequency::daily && !days.empty() &&
        std::none_of(days.begin(), days.end(), [](int day) { return day > 0; })) {
        return "libical never matches a negative BYMONTHDAY (" + listed(days) + ") in a daily rule";
    }
    return "";
}

// Values that name nothing, or more dates a day than a calendar of days shows.
std::string impossible_part(const RuleParts& parts) {
    for (const int month : parts.months) {
        if (month < 1 || month > 12)
            return "BYMONTH=" + std::to_string(month) + " names no month";
    }
    const bool within_month = parts.frequency == Frequency::monthly || !parts.months.empty();
    const int most = within_month ? 5 : 53;
    if (!parts.weekdays.empty() &&
        std::all_of(parts.weekdays.begin(), parts.weekdays.end(),
                    [&](const WeekdayPick& pick) { return std::abs(pick.position) > most; })) {
        return "BYDAY=" + listed(parts.weekdays) + " asks for more of a weekday than a " +
               (within_month ? "month" : "year") + " has (" + std::to_string(most) + ")";
    }
    if (parts.times_a_day > kMaxTimesADay) {
        return "it falls " + std::to_string(parts.times_a_day) +
               " times a day (BYHOUR × BYMINUTE × BYSECOND); a calendar of days takes at most " +
               std::to_string(kMaxTimesADay);
    }
    return "";
}

// Whether a month of the rule can hold a day BYMONTHDAY names (every month
// has 31 when BYMONTH leaves the month open).
std::string missing_month_day(const RuleParts& parts, Date start) {
    const bool month_fixed = !parts.months.empty() || parts.frequency == Frequency::yearly;
    if (parts.month_days.empty() || !month_fixed)
        return "";
    const std::vector<int> months =
        parts.months.empty() ? std::vector<int>{date::month_of(start)} : parts.months;
    int longest = 0;
    for (const int month : months)
        longest = std::max(longest, date::day_of(date::last_day_of_month(2000, month)));
    const bool fits = std::any_of(parts.month_days.begin(), parts.month_days.end(),
                                  [&](int day) { return std::abs(day) <= longest; });
    if (fits)
        return "";
    const std::string named = parts.months.empty() ? "the month of its start, " + listed(months) + ","
                                                   : "BYMONTH=" + listed(months);
    return "no month of it has a day BYMONTHDAY=" + listed(parts.month_days) + " (" + named +
           " has at most " + std::to_string(longest) + " days)";
}

// Whether every month or year of a rule without BYMONTH holds a date: its
// dates there hang on the period's length and first weekday alone, and the
// 28 years from 2000 hold every kind of month and of year.
bool every_period_dated(const RuleParts& parts, const PeriodDays& days) {
    const bool monthly = parts.frequency == Frequency::monthly;
    if ((!monthly && parts.frequency != Frequency::yearly) || !parts.months.empty())
        return false;
    const long first = monthly ? 2000 * 12 : 2000;
    const long count = monthly ? 28 * 12 : 28;
    std::vector<long> found;
    int held = 0;
    for (long period = first; period < first + count; ++period) {
        days.dates(period, found, held);
        if (found.empty())
            return false;
    }
    return true;
}

// How many periods the rule's pattern of dated periods takes to repeat: a
// week for rules whose dates hang on the weekday alone, one period when
// every period is dated, else the calendar's 400 years.
long cycle_periods(const RuleParts& parts, const PeriodDays& days) {
    const bool by_day = parts.frequency == Frequency::daily || parts.frequency == Frequency::weekly;
    if (by_day && parts.months.empty() && parts.month_days.empty())
        return parts.frequency == Frequency::daily ? 7 : 1;
    if (every_period_dated(parts, days))
        return 1;
    return facts(parts.frequency).in_400_years;
}

// What one period costs libical, in steps of a daily rule (5 to 15 µs): a
// weekly rule steps once per BYDAY weekday of each week, a monthly or yearly
// one works a whole month or year out in a step, about three times as long,
// and every time of day BYHOUR, BYMINUTE and BYSECOND add is a step more.
long cost_per_period(const RuleParts& parts) {
    long steps = 3;
    if (parts.frequency == Frequency::daily)
        steps = 1;
    if (parts.frequency == Frequency::weekly)
        steps = std::max<long>(1, static_cast<long>(parts.weekdays.size()));
    return steps * parts.times_a_day;
}

// What the walk through a rule's periods found.
struct Walk {
    bool stalled = false;            // a wait ran past kMaxWaitSteps
    bool count_too_long = false;     // COUNT lay past kMaxCountSteps
    std::optional<long> first_date;  // day numbers
    long last_date = 0;              // the last date (or the start) before a stall
    int most_held = 0;               // the most dates a period held before BYSETPOS
};

// The rule's periods from the start's: one whole cycle of them and on to
// the next date (a COUNT rule: up to its last date, where libical stops),
// stopping at the first wait longer than libical may take. Periods are
// looked at in a copy of the 400 years from 2000, so that no date runs past
// what std::chrono holds, and given back as real days.
Walk walk_periods(const RuleParts& parts, Date start) {
    const PeriodDays days(parts, start);
    const long in_400_years = facts(parts.frequency).in_400_years;
    const long frame = days.period_of(day_number(date::make(2000, 1, 1)));
    const long start_day = day_number(start);
    const long first = days.period_of(start_day);
    const long cycle = cycle_periods(parts, days);
    const long visits = cycle / std::gcd(cycle, static_cast<long>(parts.interval));
    Walk walk;
    walk.last_date = start_day;
    std::vector<long> found;
    long waited = 0, spent = 0, instances = 0;
    for (long i = 0;; ++i) {
        const long period = first + i * parts.interval;
        long copy = frame + date::floor_mod(period - frame, in_400_years);
        const long shift = (period - copy) / in_400_years * 146097;
        // Days that cannot hold a date are passed over at once, as libical steps through them.
        const long passed = parts.interval == 1 ? days.first_possible(copy) - copy : 0;
        copy += passed;
        i += passed;
        spent += passed * cost_per_period(parts);
        waited += passed * cost_per_period(parts);
        walk.stalled = waited > kMaxWaitSteps;
        if (walk.stalled)
            return walk;
        int held = 0;
        days.dates(copy, found, held);
        walk.most_held = std::max(walk.most_held, held);
        std::erase_if(found, [&](long day) { return day + shift < start_day; });
        spent += cost_per_period(parts);
        waited = found.empty() ? waited + cost_per_period(parts) : 0;
        instances += static_cast<long>(found.size()) * parts.times_a_day;
        if (!found.empty()) {
            walk.first_date = walk.first_date.value_or(found.front() + shift);
            walk.last_date = found.back() + shift;
        }
        walk.stalled = waited > kMaxWaitSteps;
        walk.count_too_long = parts.count > 0 && instances < parts.count && spent > kMaxCountSteps;
        const bool done = parts.count > 0 ? instances >= parts.count : i + 1 >= visits && !found.empty();
        if (done || walk.stalled || walk.count_too_long)
            return walk;
    }
}

std::string day_text(long day) {
    const Date d = date_of(day);
    return date::year_supported(date::year_of(d)) ? date::date_key(d) : "the year 9999";
}

std::string walk_reason(const RuleParts& parts, const Walk& walk) {
    const std::string period = facts(parts.frequency).period;
    if (walk.count_too_long) {
        return "with COUNT=" + std::to_string(parts.count) + " libical would step through more than " +
               std::to_string(kMaxCountSteps / cost_per_period(parts)) + " " + period +
               "s to its last date; give the end as UNTIL instead";
    }
    if (!walk.first_date && walk.most_held > 0 && !parts.set_positions.empty()) {
        return "BYSETPOS=" + listed(parts.set_positions) + " asks for more dates than a " + period +
               " of it holds (at most " + std::to_string(walk.most_held) + ")";
    }
    return (walk.first_date ? "after " : "from its start, ") + day_text(walk.last_date) +
           ", it falls on no date for more than " + std::to_string(kMaxWaitSteps / cost_per_period(parts)) +
           " " + period + "s, which libical would search one by one";
}

}  // namespace

std::string screen(const RuleParts& parts, Date start) {
    for (const auto check : {contradiction, misreading, impossible_part}) {
        std::string problem = check(parts);
        if (!problem.empty())
            return problem;
    }
    if (parts.until && *parts.until < start)
        return "its end (UNTIL) " + date::date_key(*parts.until) + " lies before its start";
    std::string missing = missing_month_day(parts, start);
    if (!missing.empty())
        return missing;
    const Walk walk = walk_periods(parts, start);
    if (walk.stalled || walk.count_too_long)
        return walk_reason(parts, walk);
    if (parts.until && *walk.first_date > day_number(*parts.until))
        return "it falls on no date between its start and its end (UNTIL) " + date::date_key(*parts.until);
    return "";
}

}  // namespace harnoly::recurrence
