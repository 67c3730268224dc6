// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/records/rule_days.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iterator>

namespace harnoly::recurrence {
namespace {

// Days 1..31 of a month as bits 0..30.
using MonthMask = std::uint32_t;

// The recurrence:: qualifier is needed: an unqualified call here finds this three-argument
// overload first and stops, hiding the one that takes a Date.
long day_number(int year, int month, int day) {
    return recurrence::day_number(date::make(year, static_cast<unsigned>(month), static_cast<unsigned>(day)));
}

// 0 = Monday; day 0, 1970-01-01, was a Thursday.
int weekday_of(long day) { return static_cast<int>(date::floor_mod(day + 3, 7)); }

int days_in_month(int year, int month) { return date::day_of(date::last_day_of_month(year, month)); }

// `day` must be 1 to 31, since day 0 would shift by a negative count, so callers check the range
// first.
MonthMask bit(int day) { return MonthMask{1} << (day - 1); }

// The days of a month of `length` days that `values` name (negative from the end).
MonthMask month_day_mask(int length, const std::vector<int>& values) {
    MonthMask mask = 0;
    for (const int value : values) {
        // In a 30-day month -1 gives 30 and -30 gives 1. -31 gives 0 and a value of 0 gives 31,
        // and the range check below drops both.
        const int day = value > 0 ? value : length + 1 + value;
        if (day >= 1 && day <= length)
            mask |= bit(day);
    }
    return mask;
}

// How many of `values` name a day of a month of `length` days, a day named
// twice counting twice.
int month_day_count(int length, const std::vector<int>& values) {
    // One test serves both signs, as -n names a day just when n does. For 1,1,-30 in a 30-day
    // month this gives 3, while month_day_mask sets a single bit.
    return static_cast<int>(
        std::count_if(values.begin(), values.end(), [&](int value) { return std::abs(value) <= length; }));
}

// Returned by reference to a static so that year_dates can choose between this and the rule's own
// months without copying either.
const std::vector<int>& all_months() {
    static const std::vector<int> months{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    return months;
}

// The days of (year, month) that `picks` name, numbered within the month.
MonthMask weekday_mask(int year, int month, const std::vector<WeekdayPick>& picks) {
    const int length = days_in_month(year, month);
    const int first_weekday = weekday_of(day_number(year, month, 1));
    MonthMask mask = 0;
    for (const WeekdayPick& pick : picks) {
        // The first and last days of the month on the picked weekday. With 31 days from a Thursday
        // (3), a Monday pick (0) has first = 1 + 4 = 5 and last = 5 + 7 * 3 = 26.
        const int first = 1 + (pick.weekday - first_weekday + 7) % 7;
        const int last = first + 7 * ((length - first) / 7);
        if (pick.position == 0) {
            for (int day = first; day <= length; day += 7)
                mask |= bit(day);
            continue;
        }
        // Counts whole weeks forward from the first or back from the last. In that same month -2
        // gives 19, while 5 gives 33 and is dropped below, so a fifth weekday the month lacks adds
        // nothing.
        const int day = pick.position > 0 ? first + 7 * (pick.position - 1) : last + 7 * (pick.position + 1);
        if (day >= first && day <= length)
            mask |= bit(day);
    }
    return mask;
}

bool valid_month(int month) { return month >= 1 && month <= 12; }

// The days of `year` that `picks` name, numbered within the year, by month.
std::array<MonthMask, 12> year_weekday_masks(int year, const std::vector<WeekdayPick>& picks) {
    std::array<MonthMask, 12> masks{};
    const long first_day = day_number(year, 1, 1);
    const long last_day = day_number(year, 12, 31);
    for (const WeekdayPick& pick : picks) {
        if (pick.position == 0) {
            for (int month = 1; month <= 12; ++month)
                masks[month - 1] |= weekday_mask(year, month, {{0, pick.weekday}});
            continue;
        }
        // The same reckoning as in weekday_mask, but on day numbers over the whole year. For
        // Mondays in 1970 first is day 4 (5 January) and last is day 361 (28 December), so
        // position 20 gives 4 + 133 = 137, which is 18 May.
        const long first = first_day + (pick.weekday - weekday_of(first_day) + 7) % 7;
        const long last = last_day - (weekday_of(last_day) - pick.weekday + 7) % 7;
        const long day =
            pick.position > 0 ? first + 7L * (pick.position - 1) : last + 7L * (pick.position + 1);
        // A 53rd weekday that the year lacks would land in a neighbouring year, whose month and
        // day would then be marked in this one.
        if (day >= first && day <= last_day) {
            const Date d = date_of(day);
            masks[date::month_of(d) - 1] |= bit(date::day_of(d));
        }
    }
    return masks;
}

// The days of `year` that BYYEARDAY names (negative from the end), by
// month; `total` counts them, a day named twice counting twice.
std::array<MonthMask, 12> year_day_masks(int year, const std::vector<int>& values, int& total) {
    std::array<MonthMask, 12> masks{};
    const long first_day = day_number(year, 1, 1);
    const long length = day_number(year, 12, 31) - first_day + 1;
    for (const int value : values) {
        // In a 365-day year -1 gives 365 and -365 gives 1. 366 and -366 fall outside and are
        // skipped, so they count only in leap years.
        const long nth = value > 0 ? value : length + 1 + value;
        if (nth < 1 || nth > length)
            continue;
        const Date d = date_of(first_day + nth - 1);
        masks[date::month_of(d) - 1] |= bit(date::day_of(d));
        ++total;
    }
    return masks;
}

void append_month(int year, int month, MonthMask mask, std::vector<long>& out) {
    const long first = day_number(year, month, 1);
    // Each pass clears the lowest set bit, so days come out ascending. Bit 0 is day 1, so the
    // bit's index is also the offset from `first`: days 1 and 5 give first + 0 and first + 4.
    for (; mask != 0; mask &= mask - 1)
        out.push_back(first + std::countr_zero(mask));
}

}  // namespace

long day_number(Date d) { return std::chrono::sys_days(d).time_since_epoch().count(); }

Date date_of(long day) { return Date(std::chrono::sys_days(std::chrono::days(day))); }

// Keeps a reference to `parts`, which must outlive this object. The start's day and month are held
// as one-element lists so that they can stand in directly for an empty BYMONTHDAY or BYMONTH.
PeriodDays::PeriodDays(const RuleParts& parts, Date start)
    : parts_(parts),
      start_days_{date::day_of(start)},
      start_months_{date::month_of(start)},
      start_weekday_(date::weekday_index(start)) {
    std::copy_if(parts.month_days.begin(), parts.month_days.end(), std::back_inserter(positive_days_),
                 [](int day) { return day > 0; });
}

long PeriodDays::period_of(long day) const {
    switch (parts_.frequency) {
        case Frequency::daily:
            return day;
        case Frequency::weekly:
            // Day 4 + week_start - 7 falls on the week's first weekday.
            return date::floor_div(day - (parts_.week_start - 3), 7);
        case Frequency::monthly: {
            const Date d = date_of(day);
            // January 1970 is 23640 and December 1970 is 23651, so consecutive months differ by
            // one across a year's end, and month_dates can split the index again.
            return date::year_of(d) * 12L + date::month_of(d) - 1;
        }
        case Frequency::yearly:
            break;
    }
    return date::year_of(date_of(day));
}

// `held` is the number of distinct dates, while `total` is libical's count, which may be larger.
// Only `total` goes to choose, and `held` must be taken before choose shrinks the list.
void PeriodDays::dates(long period, std::vector<long>& out, int& held) const {
    out.clear();
    int total = 0;
    switch (parts_.frequency) {
        case Frequency::daily:
            day_dates(period, out);
            break;
        case Frequency::weekly:
            week_dates(period, out);
            break;
        case Frequency::monthly:
            total = month_dates(period, out);
            break;
        case Frequency::yearly:
            total = year_dates(period, out);
            break;
    }
    held = static_cast<int>(out.size());
    // libical leaves BYSETPOS out of daily and weekly rules.
    if (parts_.frequency == Frequency::monthly || parts_.frequency == Frequency::yearly)
        choose(out, total);
}

long PeriodDays::first_possible(long period) const {
    // BYDAY plays no part in this search, so the day returned may still turn out to hold no date
    // once day_dates looks at it.
    if (parts_.frequency != Frequency::daily || (parts_.months.empty() && parts_.month_days.empty()))
        return period;
    long day = period;
    // 29 February can be eight years away, as from 2096 to 2104, so a shorter search could give up
    // before reaching it.
    for (int month = 0; month < 9 * 12; ++month) {
        const Date d = date_of(day);
        const int length = days_in_month(date::year_of(d), date::month_of(d));
        MonthMask open = month_allowed(date::month_of(d)) ? (MonthMask{1} << length) - 1 : 0;
        if (!parts_.month_days.empty())
            open &= month_day_mask(length, positive_days_);
        // Clears the days before the current one but keeps the day itself: on the 10th, bit(10) -
        // 1 covers days 1 to 9.
        open &= ~(bit(date::day_of(d)) - 1);
        // From the 10th, with the 15th as the lowest open day, this is day + 14 + 1 - 10, five
        // days on.
        if (open != 0)
            return day + std::countr_zero(open) + 1 - date::day_of(d);
        // Moves to the first of the next month: from the 10th of a 30-day month it adds 21.
        day += length + 1 - date::day_of(d);
    }
    // The search ran out. This is the first day after the months looked at, not a day known to
    // fit.
    return day;
}

bool PeriodDays::month_allowed(int month) const {
    return parts_.months.empty() ||
           std::find(parts_.months.begin(), parts_.months.end(), month) != parts_.months.end();
}

// A daily rule's BY-parts only narrow: libical compares each to the day's own
// number, so a negative BYMONTHDAY never matches.
void PeriodDays::day_dates(long day, std::vector<long>& out) const {
    const Date d = date_of(day);
    if (!month_allowed(date::month_of(d)))
        return;
    const auto& days = parts_.month_days;
    if (!days.empty() && std::find(days.begin(), days.end(), date::day_of(d)) == days.end())
        return;
    const int weekday = weekday_of(day);
    const auto& picks = parts_.weekdays;
    // Only the weekday is compared. A position would be ignored, which is why the constructor
    // requires numbered BYDAY entries to be kept out of daily rules.
    if (!picks.empty() && std::none_of(picks.begin(), picks.end(),
                                       [&](const WeekdayPick& pick) { return pick.weekday == weekday; })) {
        return;
    }
    out.push_back(day);
}

void PeriodDays::week_dates(long week, std::vector<long>& out) const {
    const long first = week * 7 + parts_.week_start - 3;
    for (long day = first; day < first + 7; ++day) {
        const int weekday = weekday_of(day);
        const bool picked =
            parts_.weekdays.empty()
                ? weekday == start_weekday_
                : std::any_of(parts_.weekdays.begin(), parts_.weekdays.end(),
                              [&](const WeekdayPick& pick) { return pick.weekday == weekday; });
        // The month is tested day by day because a week can straddle two months of which BYMONTH
        // allows just one.
        if (picked && month_allowed(date::month_of(date_of(day))))
            out.push_back(day);
    }
}

int PeriodDays::month_dates(long month_index, std::vector<long>& out) const {
    // Floor division keeps the month within 1 to 12 even for a negative index, where plain
    // division would round toward zero.
    const int year = static_cast<int>(date::floor_div(month_index, 12));
    const int month = static_cast<int>(date::floor_mod(month_index, 12)) + 1;
    if (!month_allowed(month))
        return 0;
    const int length = days_in_month(year, month);
    const std::vector<int>& days = parts_.month_days.empty() ? start_days_ : parts_.month_days;
    MonthMask mask = 0;
    int total = 0;
    if (parts_.weekdays.empty()) {
        mask = month_day_mask(length, days);
        total = month_day_count(length, days);
    } else {
        mask = weekday_mask(year, month, parts_.weekdays);
        // BYMONTHDAY narrows BYDAY only when the rule itself gives it. Using `days` here would
        // wrongly keep just the weekdays that fall on the start's day.
        if (!parts_.month_days.empty())
            mask &= month_day_mask(length, parts_.month_days);
        total = std::popcount(mask);
    }
    append_month(year, month, mask, out);
    return total;
}

// The BYYEARDAY days, or BYMONTHDAY (else the start's day) in each BYMONTH
// month (else the start's month), counted as libical counts them.
std::array<MonthMask, 12> PeriodDays::year_base(int year, int& total) const {
    // `total` is only added to on either path, so the caller must pass it in as zero.
    if (!parts_.year_days.empty())
        return year_day_masks(year, parts_.year_days, total);
    std::array<MonthMask, 12> masks{};
    const std::vector<int>& months = parts_.months.empty() ? start_months_ : parts_.months;
    const std::vector<int>& days = parts_.month_days.empty() ? start_days_ : parts_.month_days;
    for (const int month : months) {
        if (!valid_month(month))
            continue;
        // A month listed twice leaves the mask as it was but adds to `total` again, which choose
        // relies on.
        masks[month - 1] |= month_day_mask(days_in_month(year, month), days);
        total += month_day_count(days_in_month(year, month), days);
    }
    return masks;
}

// BYDAY narrows the base days when BYYEARDAY or BYMONTHDAY gave them and
// replaces them when not, numbered within the month under BYMONTH and within
// the year without it.
int PeriodDays::year_dates(long year_number, std::vector<long>& out) const {
    const int year = static_cast<int>(year_number);
    int total = 0;
    std::array<MonthMask, 12> masks = year_base(year, total);
    if (!parts_.weekdays.empty()) {
        const bool narrows = !parts_.year_days.empty() || !parts_.month_days.empty();
        std::array<MonthMask, 12> picked{};
        if (parts_.months.empty()) {
            picked = year_weekday_masks(year, parts_.weekdays);
        } else {
            for (const int month : parts_.months) {
                // Months outside 1 to 12 are skipped because they would index past the array.
                if (valid_month(month))
                    picked[month - 1] = weekday_mask(year, month, parts_.weekdays);
            }
        }
        for (std::size_t i = 0; i < masks.size(); ++i)
            masks[i] = narrows ? masks[i] & picked[i] : picked[i];
        // The count from year_base describes the days before BYDAY was applied, so it is taken
        // afresh from the final masks, once per listed month.
        total = 0;
        for (const int month : parts_.months.empty() ? all_months() : parts_.months)
            total += valid_month(month) ? std::popcount(masks[month - 1]) : 0;
    }
    // Going by calendar month, not in BYMONTH's order, keeps `out` ascending, and choose numbers
    // dates by their place in it.
    for (int month = 1; month <= 12; ++month)
        append_month(year, month, masks[month - 1], out);
    return total;
}

// libical numbers the dates from the end by its own count, which takes a
// day named twice (BYMONTHDAY=1,1 or a month listed twice) as two.
void PeriodDays::choose(std::vector<long>& out, int total) const {
    if (parts_.set_positions.empty())
        return;
    std::vector<long> chosen;
    for (int i = 0; i < static_cast<int>(out.size()); ++i) {
        // With three dates and a total of 3, position -1 matches i = 2, the last. With
        // BYMONTHDAY=1,1 there is one date but a total of 2, so -2 picks it and -1 picks nothing.
        // Looping over dates, not positions, keeps the order and takes a date once even if two
        // positions name it.
        const bool wanted =
            std::any_of(parts_.set_positions.begin(), parts_.set_positions.end(),
                        [&](int position) { return position == i + 1 || position == i - total; });
        if (wanted)
            chosen.push_back(out[static_cast<std::size_t>(i)]);
    }
    out = std::move(chosen);
}

}  // namespace harnoly::recurrence
