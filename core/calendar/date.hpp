// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Calendar-date helpers shared by the engine, the store and the UI edge.
#pragma once

#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace harnoly {

// A proleptic Gregorian date.
using Date = std::chrono::year_month_day;

namespace date {

inline constexpr int kMinYear = 1;
inline constexpr int kMaxYear = 9999;

// Integer division and remainder that round toward negative infinity, so a
// remainder by a positive divisor is never negative.
constexpr long long floor_div(long long a, long long b) {
    long long q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}
constexpr long long floor_mod(long long a, long long b) { return a - floor_div(a, b) * b; }

constexpr Date make(int y, unsigned m, unsigned d) {
    return Date{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{d}};
}

constexpr int year_of(Date d) { return static_cast<int>(d.year()); }
constexpr int month_of(Date d) { return static_cast<int>(static_cast<unsigned>(d.month())); }
constexpr int day_of(Date d) { return static_cast<int>(static_cast<unsigned>(d.day())); }

constexpr Date add_days(Date d, long long n) { return Date{std::chrono::sys_days{d} + std::chrono::days{n}}; }

// Number of days from `from` to `to` (negative when `to` is earlier).
constexpr long long days_between(Date from, Date to) {
    return (std::chrono::sys_days{to} - std::chrono::sys_days{from}).count();
}

// Monday = 0 ... Sunday = 6.
constexpr int weekday_index(Date d) {
    return static_cast<int>(std::chrono::weekday{std::chrono::sys_days{d}}.iso_encoding()) - 1;
}

// Sunday = 0 ... Saturday = 6: grid columns and weekday names.
constexpr int sunday_first_index(Date d) { return static_cast<int>(floor_mod(weekday_index(d) + 1, 7)); }

constexpr bool is_sunday(Date d) { return weekday_index(d) == 6; }

constexpr Date sunday_on_or_before(Date x) { return add_days(x, -floor_mod(weekday_index(x) + 1, 7)); }

constexpr Date sunday_strictly_before(Date x) {
    const long long step = floor_mod(weekday_index(x) + 1, 7);
    return add_days(x, -(step == 0 ? 7 : step));
}

constexpr Date sunday_strictly_after(Date x) {
    const int w = weekday_index(x);
    return add_days(x, w == 6 ? 7 : 6 - w);
}

constexpr Date sunday_on_or_after(Date x) { return add_days(x, floor_mod(6 - weekday_index(x), 7)); }

constexpr Date last_day_of_month(int year, int month) {
    return Date{std::chrono::year_month_day_last{
        std::chrono::year{year},
        std::chrono::month_day_last{std::chrono::month{static_cast<unsigned>(month)}}}};
}

constexpr bool year_supported(int year) { return year >= kMinYear && year <= kMaxYear; }

// Throws std::out_of_range naming the caller when `year` is not supported.
inline void require_supported_year(int year, std::string_view where) {
    if (!year_supported(year)) {
        throw std::out_of_range(std::string(where) + ": year " + std::to_string(year) +
                                " is outside the supported range " + std::to_string(kMinYear) + " to " +
                                std::to_string(kMaxYear));
    }
}

// "YYYY-MM-DD" with the year zero-padded to at least four digits.
inline std::string date_key(Date d) {
    const int year = year_of(d);
    const int month = month_of(d);
    const int day = day_of(d);
    if (year < 0 || year > 9999 || month > 99 || day > 99) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
        return buf;
    }
    // Written digit by digit: month queries make thousands of keys.
    const auto digit = [](int n) { return static_cast<char>('0' + n % 10); };
    return {digit(year / 1000),
            digit(year / 100),
            digit(year / 10),
            digit(year),
            '-',
            digit(month / 10),
            digit(month),
            '-',
            digit(day / 10),
            digit(day)};
}

// The numbers of text of exactly the form "YYYY-MM-DD" (digits only,
// four-digit year), whether or not they name a date that exists.
struct DateFields {
    int year, month, day;
};

inline std::optional<DateFields> parse_date_fields(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    auto number = [&](std::size_t pos, std::size_t len) -> std::optional<int> {
        int value = 0;
        for (std::size_t i = pos; i < pos + len; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return std::nullopt;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const auto y = number(0, 4), m = number(5, 2), d = number(8, 2);
    if (!y || !m || !d)
        return std::nullopt;
    return DateFields{*y, *m, *d};
}

// Parses exactly "YYYY-MM-DD" (four-digit year); no value for any other text
// or for a date that does not exist.
inline std::optional<Date> parse_date_key(std::string_view text) {
    const auto fields = parse_date_fields(text);
    if (!fields || fields->month < 1 || fields->month > 12 || fields->day < 1)
        return std::nullopt;
    const Date result =
        make(fields->year, static_cast<unsigned>(fields->month), static_cast<unsigned>(fields->day));
    if (!result.ok())
        return std::nullopt;
    return result;
}

// Today's local calendar date, read afresh at each call.
inline Date today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return make(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                static_cast<unsigned>(local.tm_mday));
}

}  // namespace date
}  // namespace harnoly
