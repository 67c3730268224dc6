// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// One rule a season or group of feasts, walked in order by place_in_church_year.
#include "core/calendar/season_rules.hpp"

#include "core/calendar/denom.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string_view>

namespace harnoly::liturgical {

namespace {

using std::chrono::December;
using std::chrono::January;

constexpr int kFirstProper = 3;
constexpr int kLastProper = 29;

// Days from Ash Wednesday to the first Sunday in Lent.
constexpr long long kAshWednesdayToLent1 = 4;

constexpr std::uint8_t color_index(std::string_view key) {
    for (std::uint8_t i = 0; i < COLORS.size(); ++i) {
        if (COLORS[i].key == key)
            return i;
    }
    throw std::invalid_argument("unknown liturgical colour key");
}

constexpr std::uint8_t kPurple = color_index("purple"), kWhite = color_index("white"),
                       kGold = color_index("gold"), kRed = color_index("red"), kGreen = color_index("green"),
                       kDarkPurple = color_index("dark_purple"), kDarkRed = color_index("dark_red");

// The Proper of a Sunday after Trinity: Proper 3 is the Sunday of 24 to 28 May.
std::uint32_t proper_number(Date sunday) {
    const long long days = date::days_between(date::make(date::year_of(sunday), 5, 22), sunday);
    if (days < 0)
        return kFirstProper;
    return static_cast<std::uint32_t>(
        std::min<long long>(kFirstProper + date::floor_div(days, 7), kLastProper));
}

// The days of a season that runs from one key date to the next, neither its own.
bool strictly_between(Date d, Date after, Date before) { return d > after && d < before; }

DayName named(NameKind kind, long long n = 0) { return DayName{kind, static_cast<std::uint32_t>(n)}; }

// What a rule that claims the date sets; `special` shows on the day,
// `readings` names what it reads. The fields are set in place: the rules run
// for every day a view shows, and building the result apart to copy it in
// was measurably slower.
bool claim(LiturgicalDay& day, Season season, SeasonName season_name, long long week, std::uint8_t color,
           DayName special, DayName readings) {
    day.season = season;
    day.season_name = season_name;
    day.week = static_cast<int>(week);
    day.color = color;
    day.special = special;
    day.readings = readings;
    return true;
}

// A day of the weeks whose Sundays alone are named: named on a Sunday for
// the readings the whole week reads.
bool claim_in_week(LiturgicalDay& day, Season season, SeasonName season_name, long long week,
                   std::uint8_t color, DayName readings) {
    return claim(day, season, season_name, week, color, day.is_sunday ? readings : DayName{}, readings);
}

// A feast on one key date: named for it and reading its own readings.
struct Feast {
    Date easter::KeyDates::*when;
    Season season;
    SeasonName season_name;
    int week;
    std::uint8_t color;
    NameKind name;
};

// The rule of a table of feasts: the first whose key date is the date claims it.
template <const auto& feasts>
bool feast_of(const easter::KeyDates& key, LiturgicalDay& day) {
    for (const Feast& feast : feasts) {
        if (day.date == key.*feast.when) {
            const DayName name = named(feast.name);
            return claim(day, feast.season, feast.season_name, feast.week, feast.color, name, name);
        }
    }
    return false;
}

// The twelve days from Christmas Day; Sundays are counted from the first one after it.
bool christmas_days(const easter::KeyDates& /*key*/, LiturgicalDay& day) {
    const Date d = day.date;
    const bool in_window = (d.month() == December && d.day() >= std::chrono::day{25}) ||
                           (d.month() == January && d.day() <= std::chrono::day{5});
    if (!in_window)
        return false;
    const int year = date::year_of(d);
    const Date christmas = date::make(d.month() == December ? year : year - 1, 12, 25);
    const long long offset = date::days_between(christmas, d);
    const long long week = offset / 7 + 1;
    const DayName feast = named(NameKind::christmas_day);
    if (offset == 0)
        return claim(day, Season::christmas, SeasonName::christmas_season, week, kGold, feast, feast);
    const Date first_sunday = date::sunday_strictly_after(christmas);
    const long long sundays = d < first_sunday ? 0 : date::days_between(first_sunday, d) / 7 + 1;
    const DayName readings = sundays == 0 ? feast : named(NameKind::christmas_sunday, sundays);
    return claim_in_week(day, Season::christmas, SeasonName::christmas_season, week, kGold, readings);
}

// Each day of Advent takes the last Advent Sunday on or before it.
bool advent_days(const easter::KeyDates& key, LiturgicalDay& day) {
    const Date d = day.date;
    const Date advent_starts[] = {key.advent_1, key.advent_2, key.advent_3, key.advent_4};
    if (!std::ranges::any_of(advent_starts, [d](Date start) { return d >= start; }))
        return false;
    for (int n = 1; n <= 4; ++n) {
        const Date start = advent_starts[n - 1];
        if (d >= start && d < date::add_days(start, 7)) {
            const DayName readings = named(NameKind::advent_sunday, n);
            return claim_in_week(day, Season::advent, SeasonName::advent_week, n, kPurple, readings);
        }
    }
    return false;
}

// The Epiphany and the days up to the Baptism keep its feast and readings.
bool epiphany_days(const easter::KeyDates& key, LiturgicalDay& day) {
    if (day.date < key.epiphany || day.date >= key.baptism_of_lord)
        return false;
    const DayName feast = named(NameKind::epiphany);
    const DayName special = day.date == key.epiphany ? feast : DayName{};
    return claim(day, Season::epiphany, SeasonName::epiphany, 0, kWhite, special, feast);
}

constexpr std::array<Feast, 2> kBaptismAndTransfiguration{{
    {&easter::KeyDates::baptism_of_lord, Season::epiphany, SeasonName::epiphany_season, 1, kWhite,
     NameKind::baptism},
    {&easter::KeyDates::transfiguration, Season::epiphany, SeasonName::epiphany_season, 0, kWhite,
     NameKind::transfiguration},
}};

// Weeks after the Baptism: its own week is week 1, and the Sunday of week n
// reads epiphany_{n+1}, the RCL's n-th Sunday after the Epiphany.
bool weeks_after_baptism(const easter::KeyDates& key, LiturgicalDay& day) {
    if (!strictly_between(day.date, key.baptism_of_lord, key.ash_wednesday))
        return false;
    const long long n = date::floor_div(date::days_between(key.baptism_of_lord, day.date), 7) + 1;
    DayName readings = n == 1 ? named(NameKind::baptism) : named(NameKind::epiphany_sunday, n + 1);
    if (day.date > key.transfiguration)
        readings = named(NameKind::transfiguration);
    return claim(day, Season::epiphany_ot, SeasonName::epiphany_week, n, kGreen, DayName{}, readings);
}

constexpr std::array<Feast, 2> kAshWednesdayAndPalmSunday{{
    {&easter::KeyDates::ash_wednesday, Season::lent, SeasonName::lent, 0, kDarkPurple,
     NameKind::ash_wednesday},
    {&easter::KeyDates::palm_sunday, Season::holy_week, SeasonName::holy_week, 0, kDarkPurple,
     NameKind::palm_sunday},
}};

// Holy Week's Monday to Wednesday follow Palm Sunday.
bool holy_monday_to_wednesday(const easter::KeyDates& key, LiturgicalDay& day) {
    static constexpr NameKind kNames[] = {NameKind::holy_monday, NameKind::holy_tuesday,
                                          NameKind::holy_wednesday};
    if (day.date <= key.palm_sunday || day.date > key.holy_saturday)
        return false;
    const long long after_palm = date::days_between(key.palm_sunday, day.date);
    if (after_palm > 3)
        return false;
    const DayName name = named(kNames[after_palm - 1]);
    return claim(day, Season::holy_week, SeasonName::holy_week, 0, kDarkPurple, name, name);
}

constexpr std::array<Feast, 3> kMaundyThursdayToHolySaturday{{
    {&easter::KeyDates::maundy_thursday, Season::holy_week, SeasonName::holy_week, 0, kDarkPurple,
     NameKind::maundy_thursday},
    {&easter::KeyDates::good_friday, Season::holy_week, SeasonName::holy_week, 0, kDarkRed,
     NameKind::good_friday},
    {&easter::KeyDates::holy_saturday, Season::holy_week, SeasonName::holy_week, 0, kDarkPurple,
     NameKind::holy_saturday},
}};

// Lent: its weeks begin on its Sundays; Ash Wednesday's Thursday to Saturday are week 0.
bool lent_days(const easter::KeyDates& key, LiturgicalDay& day) {
    if (!strictly_between(day.date, key.ash_wednesday, key.palm_sunday))
        return false;
    const long long since = date::days_between(key.ash_wednesday, day.date);
    if (since < kAshWednesdayToLent1) {
        const DayName ash_wednesday = named(NameKind::ash_wednesday);
        return claim(day, Season::lent, SeasonName::lent, 0, kDarkPurple, DayName{}, ash_wednesday);
    }
    const long long n = (since - kAshWednesdayToLent1) / 7 + 1;
    const DayName readings = named(NameKind::lent_sunday, n);
    return claim_in_week(day, Season::lent, SeasonName::lent_week, n, kDarkPurple, readings);
}

constexpr std::array<Feast, 3> kEasterAscensionAndPentecost{{
    {&easter::KeyDates::easter, Season::easter, SeasonName::easter, 1, kGold, NameKind::easter_day},
    {&easter::KeyDates::ascension, Season::easter, SeasonName::easter_season, 6, kWhite, NameKind::ascension},
    {&easter::KeyDates::pentecost, Season::pentecost, SeasonName::pentecost, 0, kRed, NameKind::pentecost},
}};

// Easter's weeks; the weekdays after the Ascension read its readings up to the next Sunday.
bool easter_weeks(const easter::KeyDates& key, LiturgicalDay& day) {
    if (!strictly_between(day.date, key.easter, key.pentecost))
        return false;
    const long long n = date::floor_div(date::days_between(key.easter, day.date), 7) + 1;
    DayName readings = n == 1 ? named(NameKind::easter_day) : named(NameKind::easter_sunday, n);
    if (day.date > key.ascension && day.date < date::sunday_strictly_after(key.ascension))
        readings = named(NameKind::ascension);
    return claim_in_week(day, Season::easter, SeasonName::easter_week, n, kGold, readings);
}

constexpr std::array<Feast, 2> kTrinityAndChristTheKing{{
    {&easter::KeyDates::trinity_sunday, Season::ot, SeasonName::after_pentecost, 1, kWhite,
     NameKind::trinity},
    {&easter::KeyDates::christ_the_king, Season::ot, SeasonName::after_pentecost, 0, kWhite,
     NameKind::christ_the_king},
}};

// After Pentecost the first special Sunday kept on the day becomes its name,
// and its colour the day's when it has a name of its own.
void name_by_special_sunday(LiturgicalDay& day) {
    const std::uint32_t index = day.observances.front();
    day.observances.erase(day.observances.begin());
    const denom::SpecialSunday& sunday = denom::current().special_sundays.at(index);
    day.special = DayName{NameKind::special_sunday, index};
    if (!sunday.name_ko.empty())
        day.color = color_index(sunday.color_key);
}

// The season after Pentecost: the week's readings are its Sunday's.
bool weeks_after_pentecost(const easter::KeyDates& key, LiturgicalDay& day) {
    if (!strictly_between(day.date, key.pentecost, key.advent_1))
        return false;
    const long long n = date::floor_div(date::days_between(key.pentecost, day.date), 7);
    const Date week_sunday = date::sunday_on_or_before(day.date);
    DayName readings = named(NameKind::proper, proper_number(week_sunday));
    if (week_sunday == key.pentecost)
        readings = named(NameKind::pentecost);
    if (week_sunday == key.trinity_sunday)
        readings = named(NameKind::trinity);
    if (week_sunday == key.christ_the_king)
        readings = named(NameKind::christ_the_king);
    const SeasonName season_name = n == 0 ? SeasonName::pentecost : SeasonName::after_pentecost_week;
    claim(day, Season::ot, season_name, n, kGreen, DayName{}, readings);
    if (!day.observances.empty())
        name_by_special_sunday(day);
    return true;
}

// The rules in the order they claim a date: where two could, the earlier
// wins, so a feast comes before the weeks around it.
using SeasonRule = bool (*)(const easter::KeyDates&, LiturgicalDay&);
constexpr SeasonRule kSeasonRules[] = {
    christmas_days,
    advent_days,
    epiphany_days,
    feast_of<kBaptismAndTransfiguration>,
    weeks_after_baptism,
    feast_of<kAshWednesdayAndPalmSunday>,
    holy_monday_to_wednesday,
    feast_of<kMaundyThursdayToHolySaturday>,
    lent_days,
    feast_of<kEasterAscensionAndPentecost>,
    easter_weeks,
    feast_of<kTrinityAndChristTheKing>,
    weeks_after_pentecost,
};

// The walk from the rule at `first` on. The rules are called by constant
// index, not through the table at run time, so that each can be inlined.
template <std::size_t first = 0>
void walk_rules(const easter::KeyDates& key, LiturgicalDay& day) {
    if constexpr (first == std::size(kSeasonRules)) {
        // Reached only when a configuration has moved built-in key dates apart.
        claim(day, Season::ot, SeasonName::ordinary_time, 0, kGreen, DayName{}, named(NameKind::ot_misc));
    } else {
        // Each rule but the last claims a small part of the year. Told so,
        // the compiler keeps the later rules on its fast path; left to
        // guess, it took them for rarely reached and compiled their date
        // arithmetic into slow divide instructions.
        if (kSeasonRules[first](key, day)) [[unlikely]]
            return;
        walk_rules<first + 1>(key, day);
    }
}

}  // namespace

void place_in_church_year(const easter::KeyDates& key, LiturgicalDay& day) { walk_rules(key, day); }

}  // namespace harnoly::liturgical
