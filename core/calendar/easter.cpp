// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/calendar/easter.hpp"

#include "core/calendar/denom.hpp"

#include <algorithm>

namespace harnoly::easter {

namespace {

// Not kept inside the month: a fifth Sunday that the month lacks falls in the
// next month, and for December in January of the next year.
Date nth_sunday(int year, int month, int n) {
    // If the 1st is a Wednesday, the first Sunday is the 5th, and n = 5 lands 28 days later, on
    // the 3rd of the next month when this one has 30 days.
    const Date first = date::sunday_on_or_after(date::make(year, static_cast<unsigned>(month), 1));
    // The 7LL makes the product 64 bits wide; the configuration accepts an nth as large as
    // INT_MAX.
    return date::add_days(first, 7LL * (n - 1));
}

Date last_sunday_of_month(int year, int month) {
    return date::sunday_on_or_before(date::last_day_of_month(year, month));
}

// For "last" the nth value is ignored.
Date special_sunday_date(int year, const denom::SpecialSunday& sunday) {
    if (sunday.dow_type == "last")
        return last_sunday_of_month(year, sunday.month);
    return nth_sunday(year, sunday.month, sunday.nth);
}

// Compares dates alone, so special Sundays on one day count as equal whatever their index. Both
// the sort in get_year_dates and the search in specials_on rely on this.
bool by_date(const SpecialDate& a, const SpecialDate& b) { return a.date < b.date; }

}  // namespace

int built_in_index(std::string_view name) {
    const auto it = std::ranges::find(kBuiltInKeys, name, &BuiltInKey::name);
    return it == kBuiltInKeys.end() ? -1 : static_cast<int>(it - kBuiltInKeys.begin());
}

std::span<const SpecialDate> YearDates::specials_on(Date d) const {
    // The binary search needs specials sorted by date, as get_year_dates leaves them. The 0 is
    // only a filler, as by_date ignores the index. The span points into specials and is empty when
    // nothing falls on d.
    const auto [first, last] = std::equal_range(specials.begin(), specials.end(), SpecialDate{d, 0}, by_date);
    return {first, last};
}

// Meeus/Jones/Butcher anonymous Gregorian computus.
Date calculate_easter(int year) {
    date::require_supported_year(year, "calculate_easter");
    using date::floor_div, date::floor_mod;
    const long long y = year;
    const long long a = floor_mod(y, 19), b = floor_div(y, 100), c = floor_mod(y, 100);
    const long long d = floor_div(b, 4), e = floor_mod(b, 4);
    const long long f = floor_div(b + 8, 25), g = floor_div(b - f + 1, 3);
    const long long h = floor_mod(19 * a + b - d - g + 15, 30);
    const long long i = floor_div(c, 4), k = floor_mod(c, 4);
    // h + l counts the days from March 22, and m is 0 or 1, taking off a week in rare cases. For
    // 2024: a = 10, b = 20, c = 24, d = 5, e = 0, f = 1, g = 6, h = 4, i = 6, k = 0, l = 5, m = 0.
    // The sum is 123, which gives month 3 and day 30 + 1, March 31.
    const long long l = floor_mod(32 + 2 * e + 2 * i - h - k, 7);
    const long long m = floor_div(a + 11 * h + 22 * l, 451);
    const long long month = floor_div(h + l - 7 * m + 114, 31);
    const long long day = floor_mod(h + l - 7 * m + 114, 31) + 1;
    return date::make(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
}

Date advent_1(int year) {
    date::require_supported_year(year, "advent_1");
    // December 3 is the latest date Advent 1 can have, so the result lies between November 27 and
    // December 3; 2024 gives December 1.
    return date::sunday_on_or_before(date::make(year, 12, 3));
}

KeyDates get_key_dates(int year) {
    date::require_supported_year(year, "get_key_dates");
    const Date easter = calculate_easter(year);
    const Date advent = date::sunday_on_or_before(date::make(year, 12, 3));
    const Date ash_wednesday = date::add_days(easter, -46);
    const Date epiphany = date::make(year, 1, 6);
    // Offsets count from Easter or Advent 1: Easter on March 31, 2024 puts Ash Wednesday on
    // February 14. The strict searches matter when the anchor could itself be a Sunday: an
    // Epiphany on Sunday puts baptism_of_lord on January 13, not on the 6th.
    return KeyDates{
        .easter = easter,
        .ash_wednesday = ash_wednesday,
        .palm_sunday = date::add_days(easter, -7),
        .maundy_thursday = date::add_days(easter, -3),
        .good_friday = date::add_days(easter, -2),
        .holy_saturday = date::add_days(easter, -1),
        .ascension = date::add_days(easter, 39),
        .pentecost = date::add_days(easter, 49),
        .trinity_sunday = date::add_days(easter, 56),
        .advent_1 = advent,
        .advent_2 = date::add_days(advent, 7),
        .advent_3 = date::add_days(advent, 14),
        .advent_4 = date::add_days(advent, 21),
        .christ_the_king = date::add_days(advent, -7),
        .epiphany = epiphany,
        .baptism_of_lord = date::sunday_strictly_after(epiphany),
        .transfiguration = date::sunday_strictly_before(ash_wednesday),
    };
}

YearDates get_year_dates(int year) {
    const KeyDates built_in = get_key_dates(year);
    YearDates dates{.year = year, .key = built_in, .church_year_start = built_in.advent_1, .specials = {}};
    const denom::DenomConfig& config = denom::current();
    // Replaces just the named field. Dates counted from it stay put: moving advent_1 leaves
    // advent_2 where the built-in rule set it.
    for (const auto& [slot, index] : config.moved_key_dates) {
        dates.key.*kBuiltInKeys[slot].field = special_sunday_date(year, config.special_sundays[index]);
    }
    dates.specials.reserve(config.dated_specials.size());
    for (const std::uint32_t index : config.dated_specials) {
        dates.specials.push_back({special_sunday_date(year, config.special_sundays[index]), index});
    }
    // The entries were added in list order, and a stable sort keeps that order among equal dates.
    std::ranges::stable_sort(dates.specials, by_date);
    return dates;
}

std::vector<std::pair<std::string, Date>> key_date_list(const YearDates& dates) {
    std::vector<std::pair<std::string, Date>> list;
    list.reserve(kBuiltInKeys.size() + dates.specials.size());
    for (const BuiltInKey& key : kBuiltInKeys)
        list.emplace_back(key.name, dates.key.*key.field);
    const denom::DenomConfig& config = denom::current();
    // The argument is sorted by date and const, so a copy is sorted back by index. The indices are
    // looked up in the configuration now in force, so it must be the one the dates were built
    // from.
    std::vector<SpecialDate> in_list_order = dates.specials;
    std::ranges::sort(in_list_order, {}, &SpecialDate::index);
    for (const SpecialDate& special : in_list_order) {
        list.emplace_back(config.special_sundays[special.index].key, special.date);
    }
    return list;
}

}  // namespace harnoly::easter
