// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// A year's key dates: Easter and the days counted from it, Advent, Epiphany,
// and the denomination's special Sundays.
#pragma once

#include "core/calendar/date.hpp"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace harnoly::easter {

// The built-in key dates of one year, as named fields so that a mistyped name
// cannot compile.
struct KeyDates {
    Date easter, ash_wednesday, palm_sunday, maundy_thursday, good_friday, holy_saturday, ascension,
        pentecost, trinity_sunday, advent_1, advent_2, advent_3, advent_4, christ_the_king, epiphany,
        baptism_of_lord, transfiguration;

    bool operator==(const KeyDates&) const = default;
};

struct BuiltInKey {
    std::string_view name;
    Date KeyDates::*field;
};

// The built-in keys in table order: the order `harnoly-cli keydates` prints.
inline constexpr std::array<BuiltInKey, 17> kBuiltInKeys{{
    {"easter", &KeyDates::easter},
    {"ash_wednesday", &KeyDates::ash_wednesday},
    {"palm_sunday", &KeyDates::palm_sunday},
    {"maundy_thursday", &KeyDates::maundy_thursday},
    {"good_friday", &KeyDates::good_friday},
    {"holy_saturday", &KeyDates::holy_saturday},
    {"ascension", &KeyDates::ascension},
    {"pentecost", &KeyDates::pentecost},
    {"trinity_sunday", &KeyDates::trinity_sunday},
    {"advent_1", &KeyDates::advent_1},
    {"advent_2", &KeyDates::advent_2},
    {"advent_3", &KeyDates::advent_3},
    {"advent_4", &KeyDates::advent_4},
    {"christ_the_king", &KeyDates::christ_the_king},
    {"epiphany", &KeyDates::epiphany},
    {"baptism_of_lord", &KeyDates::baptism_of_lord},
    {"transfiguration", &KeyDates::transfiguration},
}};

// Index into kBuiltInKeys, or -1 when `name` is no built-in key.
int built_in_index(std::string_view name);

// A special Sunday of the configuration dated in one year.
struct SpecialDate {
    Date date;
    std::uint32_t index;  // into the configuration's special_sundays

    bool operator==(const SpecialDate&) const = default;
};

// The key dates of one year with the configuration's special Sundays: those
// whose key names a built-in date have moved it, the others are listed by date
// (ties in the configuration's order).
struct YearDates {
    int year = 0;
    KeyDates key;
    // The built-in Advent 1, where the lectionary's year letter turns, even
    // when a special Sunday has moved the key date.
    Date church_year_start;
    std::vector<SpecialDate> specials;

    // The special Sundays dated d, in the configuration's order.
    std::span<const SpecialDate> specials_on(Date d) const;
};

Date calculate_easter(int year);
Date advent_1(int year);
// The built-in dates alone, whatever the configuration.
KeyDates get_key_dates(int year);
// The built-in dates and the configuration's special Sundays.
YearDates get_year_dates(int year);

// Key name and date in table order: the built-in keys, then the special
// Sundays' own keys in the configuration's order.
std::vector<std::pair<std::string, Date>> key_date_list(const YearDates& dates);

}  // namespace harnoly::easter
