/*
 * Works out the named dates of one year. Easter and the first Sunday of Advent are computed on
 * their own; get_key_dates counts the other movable days from them and from 6 January, then lays
 * the configured special Sundays over the result. Each public function checks the year before any
 * arithmetic. The table they fill is a plain list searched from the front, which suits its small
 * size.
 */
#include "core/easter.hpp"

#include "core/denom.hpp"

#include <algorithm>
#include <stdexcept>

namespace harnoly::easter {

namespace {

constexpr std::size_t kBuiltInKeyCount = 17;

Date _next_sunday(Date d) { return date::sunday_strictly_after(d); }

Date _last_sunday_before(Date d) { return date::sunday_strictly_before(d); }

// Not kept inside the month: a fifth Sunday that the month lacks falls in the
// next month, and for December in January of the next year.
Date _nth_sunday(int year, int month, int n) {
    // n counts from 1. If the month starts on a Monday, its first Sunday is the 7th, and n = 3
    // adds 14 days to give the 21st.
    const Date first = date::sunday_on_or_after(date::make(year, static_cast<unsigned>(month), 1));
    return date::add_days(first, 7LL * (n - 1));
}

Date _last_sunday_of_month(int year, int month) {
    return date::sunday_on_or_before(date::last_day_of_month(year, month));
}

Date special_sunday_date(int year, const denom::SpecialSunday& sunday) {
    // Only the exact word "last" selects the last Sunday; every other dow_type is counted by nth.
    if (sunday.dow_type == "last") return _last_sunday_of_month(year, sunday.month);
    return _nth_sunday(year, sunday.month, sunday.nth);
}

}  // namespace

void KeyDates::set(std::string_view key, Date d) {
    const auto it = std::ranges::find(entries_, key, &Entry::first);
    if (it != entries_.end()) {
        it->second = d;
    } else {
        entries_.emplace_back(std::string(key), d);
    }
}

const Date* KeyDates::find(std::string_view key) const {
    // The pointer handed out looks into the vector, so a later set() that adds a key may move the
    // entries and leave it dangling.
    const auto it = std::ranges::find(entries_, key, &Entry::first);
    return it == entries_.end() ? nullptr : &it->second;
}

Date KeyDates::at(std::string_view key) const {
    if (const Date* d = find(key)) return *d;
    throw std::out_of_range("key-date table has no entry \"" + std::string(key) + "\"");
}

// Meeus/Jones/Butcher anonymous Gregorian computus.
Date calculate_easter(int year) {
    date::require_supported_year(year, "calculate_easter");
    using date::floor_div, date::floor_mod;
    const long long y = year;
    // For 2024: a = 10, b = 20, c = 24, then d = 5, e = 0, f = 1, g = 6, h = 4, i = 6, k = 0, l =
    // 5, m = 0. The sum h + l - 7m + 114 is 123, and 123 / 31 gives month 3 with remainder 30, so
    // 31 March.
    const long long a = floor_mod(y, 19), b = floor_div(y, 100), c = floor_mod(y, 100);
    const long long d = floor_div(b, 4), e = floor_mod(b, 4);
    const long long f = floor_div(b + 8, 25), g = floor_div(b - f + 1, 3);
    const long long h = floor_mod(19 * a + b - d - g + 15, 30);
    const long long i = floor_div(c, 4), k = floor_mod(c, 4);
    const long long l = floor_mod(32 + 2 * e + 2 * i - h - k, 7);
    const long long m = floor_div(a + 11 * h + 22 * l, 451);
    const long long month = floor_div(h + l - 7 * m + 114, 31);
    const long long day = floor_mod(h + l - 7 * m + 114, 31) + 1;
    return date::make(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
}

Date advent_1(int year) {
    date::require_supported_year(year, "advent_1");
    // The result lies between 27 November and 3 December, which puts the fourth Advent Sunday
    // between 18 and 24 December.
    return date::sunday_on_or_before(date::make(year, 12, 3));
}

KeyDates get_key_dates(int year) {
    date::require_supported_year(year, "get_key_dates");
    const Date easter = calculate_easter(year);
    const Date advent = advent_1(year);
    // Lent's forty days leave out its six Sundays, hence 46. Easter on 31 March 2024 gives 14
    // February.
    const Date ash_wednesday = date::add_days(easter, -46);
    const Date epiphany = date::make(year, 1, 6);
    const denom::DenomConfig& config = denom::current();

    KeyDates table;
    table.reserve(kBuiltInKeyCount + config.special_sundays.size());
    table.set("easter", easter);
    table.set("ash_wednesday", ash_wednesday);
    table.set("palm_sunday", date::add_days(easter, -7));
    table.set("maundy_thursday", date::add_days(easter, -3));
    table.set("good_friday", date::add_days(easter, -2));
    table.set("holy_saturday", date::add_days(easter, -1));
    // Counting Easter itself as day one, Ascension is the fortieth day and Pentecost the fiftieth,
    // so the offsets are one less.
    table.set("ascension", date::add_days(easter, 39));
    table.set("pentecost", date::add_days(easter, 49));
    table.set("trinity_sunday", date::add_days(easter, 56));
    table.set("advent_1", advent);
    table.set("advent_2", date::add_days(advent, 7));
    table.set("advent_3", date::add_days(advent, 14));
    table.set("advent_4", date::add_days(advent, 21));
    table.set("christ_the_king", date::add_days(advent, -7));
    table.set("epiphany", epiphany);
    // Strictly after: when 6 January is itself a Sunday, this day moves to the 13th and does not
    // share Epiphany's date.
    table.set("baptism_of_lord", _next_sunday(epiphany));
    table.set("transfiguration", _last_sunday_before(ash_wednesday));

    // These come last on purpose: a special Sunday whose key matches a built-in one replaces that
    // date, and of two with the same key the later wins.
    for (const denom::SpecialSunday& sunday : config.special_sundays) {
        table.set(sunday.key, special_sunday_date(year, sunday));
    }
    return table;
}

}  // namespace harnoly::easter
