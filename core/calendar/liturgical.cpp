// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/calendar/liturgical.hpp"

#include "core/calendar/season_rules.hpp"
#include "core/system/enum_table.hpp"

#include <algorithm>
#include <stdexcept>

namespace harnoly::liturgical {

namespace {

// Church year letters cycle from the year ending before Advent 1 of 2026 (A).
constexpr int kCycleBaseYear = 2026;
constexpr char kCycleLetters[] = {'A', 'B', 'C'};

// Throws naming `where` and the date when d cannot be classified.
void require_supported_date(Date d, std::string_view where) {
    // The calendar check comes first, so the year test below sees only real dates.
    if (!d.ok()) {
        throw std::invalid_argument(std::string(where) + ": not a calendar date: " + date::date_key(d));
    }
    // The cheap test keeps the usual path free of string building; the prefix with `where` and the
    // date is put together only for a year that fails.
    if (!date::year_supported(date::year_of(d))) {
        date::require_supported_year(date::year_of(d), std::string(where) + " " + date::date_key(d));
    }
}

// The letter of the church year that begins at `church_year_start` of d's year.
char lectionary_letter(Date d, Date church_year_start) {
    const int year = date::year_of(d);
    // A date on or after the start belongs to the church year named for the next calendar year:
    // late December 2026 counts as 2027, and the months before Advent 2026 count as 2026.
    const int cycle_year = d >= church_year_start ? year + 1 : year;
    // The difference is negative before 2026, and the index must still fall in 0 to 2: 2025 gives
    // -1, which wraps to 2 and so to C, where a plain % would index before the array. 2027 gives
    // 1, so B.
    return kCycleLetters[date::floor_mod(cycle_year - kCycleBaseYear, 3)];
}

// The lectionary key of each kind of name, in NameKind's order. A numbered
// kind's key is a prefix that its number completes.
struct KindKey {
    NameKind kind;
    std::string_view key;
    bool numbered;
};

constexpr KindKey kKindKeys[] = {
    {NameKind::none, "", false},
    {NameKind::christmas_day, "christmas", false},
    {NameKind::epiphany, "epiphany", false},
    {NameKind::baptism, "baptism_of_lord", false},
    {NameKind::transfiguration, "transfiguration", false},
    {NameKind::ash_wednesday, "ash_wednesday", false},
    {NameKind::palm_sunday, "palm_sunday", false},
    {NameKind::holy_monday, "holy_monday", false},
    {NameKind::holy_tuesday, "holy_tuesday", false},
    {NameKind::holy_wednesday, "holy_wednesday", false},
    {NameKind::maundy_thursday, "maundy_thursday", false},
    {NameKind::good_friday, "good_friday", false},
    {NameKind::holy_saturday, "holy_saturday", false},
    {NameKind::easter_day, "easter", false},
    {NameKind::ascension, "ascension", false},
    {NameKind::pentecost, "pentecost", false},
    {NameKind::trinity, "trinity", false},
    {NameKind::christ_the_king, "christ_the_king", false},
    {NameKind::advent_sunday, "advent_", true},
    {NameKind::christmas_sunday, "christmas_", true},
    {NameKind::epiphany_sunday, "epiphany_", true},
    {NameKind::lent_sunday, "lent_", true},
    {NameKind::easter_sunday, "easter_", true},
    {NameKind::proper, "proper_", true},
    {NameKind::ot_misc, "ot_misc", false},
    // Special Sundays have no readings of their own.
    {NameKind::special_sunday, "", false},
};

// entry_of looks rows up by NameKind, so the rows must follow the enum's order up to its last
// value, special_sunday. A new kind needs its row at the same position here, or the build stops.
static_assert(indexed_by_enum(kKindKeys, &KindKey::kind, NameKind::special_sunday));

// Both get_liturgical_day overloads end here once they have checked the date. `dates` has to
// belong to d's year, since the letter and the season are both measured against it.
LiturgicalDay classify(Date d, const easter::YearDates& dates) {
    LiturgicalDay day;
    day.date = d;
    day.year_letter = lectionary_letter(d, dates.church_year_start);
    day.is_sunday = date::is_sunday(d);
    if (day.is_sunday) {
        // Special Sundays are looked up on Sundays alone. Their indexes are stored in the order
        // specials_on gives them, and the first may later become the day's name.
        for (const easter::SpecialDate& s : dates.specials_on(d))
            day.observances.push_back(s.index);
    }
    // This must come last: the season rules read the date, is_sunday and observances set above,
    // and may take the first observance out of the list to name the day.
    place_in_church_year(dates.key, day);
    return day;
}

}  // namespace

const LiturgicalColor* find_color(std::string_view key) {
    // The match is exact, case included. The result points into the constant COLORS table, so it
    // stays valid and nobody has to free it.
    const auto it = std::ranges::find(COLORS, key, &LiturgicalColor::key);
    return it == COLORS.end() ? nullptr : &*it;
}

std::string_view season_key(Season season) {
    switch (season) {
        case Season::advent:
            return "advent";
        case Season::christmas:
            return "christmas";
        case Season::epiphany:
            return "epiphany";
        case Season::epiphany_ot:
            return "epiphany_ot";
        case Season::lent:
            return "lent";
        case Season::holy_week:
            return "holy_week";
        case Season::easter:
            return "easter";
        case Season::pentecost:
            return "pentecost";
        case Season::ot:
            return "ot";
    }
    // Reached only by a value that is none of the enumerators, which yields an empty key.
    return {};
}

std::string lectionary_key(DayName name) {
    const KindKey* entry = entry_of(kKindKeys, name.kind);
    // A kind with no row gives an empty key, the same answer as for a name without readings.
    if (entry == nullptr)
        return {};
    std::string key(entry->key);
    // The number is appended to the prefix, so proper with n 10 gives "proper_10". For other kinds
    // n is ignored, which is why a special Sunday's index never shows in a key.
    if (entry->numbered)
        key += std::to_string(name.n);
    return key;
}

std::string get_lectionary_year(Date d) {
    require_supported_date(d, "get_lectionary_year");
    const int year = date::year_of(d);
    // The letter needs only Advent 1 of the year, so the full table of dates is not built.
    return std::string(1, lectionary_letter(d, easter::advent_1(year)));
}

// A caller that walks many days of one year can build the table once and pass it in for each day.
LiturgicalDay get_liturgical_day(Date d, const easter::YearDates& dates) {
    require_supported_date(d, "get_liturgical_day");
    return classify(d, dates);
}

LiturgicalDay get_liturgical_day(Date d) {
    // Checked before the table is built, so get_year_dates is not asked for the year of an invalid
    // date.
    require_supported_date(d, "get_liturgical_day");
    return classify(d, easter::get_year_dates(date::year_of(d)));
}

}  // namespace harnoly::liturgical
