// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/calendar/liturgical.hpp"

#include "core/calendar/denom.hpp"

#include <algorithm>
#include <stdexcept>

namespace harnoly::liturgical {

namespace {

using std::chrono::December;
using std::chrono::January;

// Church year letters cycle from the year ending before Advent 1 of 2026 (A).
constexpr int kCycleBaseYear = 2026;
constexpr char kCycleLetters[] = {'A', 'B', 'C'};

constexpr int kFirstProper = 3;
constexpr int kLastProper = 29;

// Days from Ash Wednesday to the first Sunday in Lent.
constexpr long long kAshWednesdayToLent1 = 4;

// Throws naming `where` and the date when d cannot be classified.
void require_supported_date(Date d, std::string_view where) {
    if (!d.ok()) {
        throw std::invalid_argument(std::string(where) + ": not a calendar date: " + date::date_key(d));
    }
    if (!date::year_supported(date::year_of(d))) {
        date::require_supported_year(date::year_of(d), std::string(where) + " " + date::date_key(d));
    }
}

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

// The letter of the church year that begins at `church_year_start` of d's year.
char lectionary_letter(Date d, Date church_year_start) {
    const int year = date::year_of(d);
    const int cycle_year = d >= church_year_start ? year + 1 : year;
    return kCycleLetters[date::floor_mod(cycle_year - kCycleBaseYear, 3)];
}

// The Proper of a Sunday after Trinity: Proper 3 is the Sunday of 24 to 28 May.
std::uint32_t proper_number(Date sunday) {
    const long long days = date::days_between(date::make(date::year_of(sunday), 5, 22), sunday);
    if (days < 0)
        return kFirstProper;
    return static_cast<std::uint32_t>(
        std::min<long long>(kFirstProper + date::floor_div(days, 7), kLastProper));
}

DayName named(NameKind kind, long long n = 0) { return DayName{kind, static_cast<std::uint32_t>(n)}; }

// Builds the day; `special` shows on the day, `readings` names what it reads.
class Day {
public:
    Day(Date d, bool sunday, const easter::YearDates& dates) : d_(d), sunday_(sunday), dates_(dates) {}

    LiturgicalDay make(Season season, SeasonName season_name, long long week, std::uint8_t color,
                       DayName special, DayName readings) const {
        LiturgicalDay day{
            .date = d_,
            .season = season,
            .season_name = season_name,
            .week = static_cast<int>(week),
            .color = color,
            .special = special,
            .readings = readings,
            .year_letter = lectionary_letter(d_, dates_.church_year_start),
            .is_sunday = sunday_,
            .observances = {},
        };
        if (sunday_) {
            for (const easter::SpecialDate& s : dates_.specials_on(d_))
                day.observances.push_back(s.index);
        }
        return day;
    }

    // The season after Pentecost, where a special Sunday names the day itself.
    LiturgicalDay with_special_sunday(SeasonName season_name, long long week, DayName readings) const {
        LiturgicalDay day = make(Season::ot, season_name, week, kGreen, {}, readings);
        if (day.observances.empty())
            return day;
        const std::uint32_t index = day.observances.front();
        day.observances.erase(day.observances.begin());
        const denom::SpecialSunday& sunday = denom::current().special_sundays.at(index);
        day.special = named(NameKind::special_sunday, index);
        if (!sunday.name_ko.empty())
            day.color = color_index(sunday.color_key);
        return day;
    }

private:
    Date d_;
    bool sunday_;
    const easter::YearDates& dates_;
};

LiturgicalDay classify(Date d, const easter::YearDates& dates) {
    const easter::KeyDates& kd = dates.key;
    const bool sunday = date::is_sunday(d);
    const Day day(d, sunday, dates);
    const auto on_sunday = [sunday](DayName name) { return sunday ? name : DayName{}; };
    const int year = date::year_of(d);

    // The twelve days from Christmas Day; Sundays are counted from the first one after it.
    const bool christmas_window = (d.month() == December && d.day() >= std::chrono::day{25}) ||
                                  (d.month() == January && d.day() <= std::chrono::day{5});
    if (christmas_window) {
        const Date christmas = date::make(d.month() == December ? year : year - 1, 12, 25);
        const long long offset = date::days_between(christmas, d);
        const long long week = offset / 7 + 1;
        if (offset == 0) {
            return day.make(Season::christmas, SeasonName::christmas_season, week, kGold,
                            named(NameKind::christmas_day), named(NameKind::christmas_day));
        }
        const Date first_sunday = date::sunday_strictly_after(christmas);
        const long long sundays = d < first_sunday ? 0 : date::days_between(first_sunday, d) / 7 + 1;
        const DayName readings =
            sundays == 0 ? named(NameKind::christmas_day) : named(NameKind::christmas_sunday, sundays);
        return day.make(Season::christmas, SeasonName::christmas_season, week, kGold, on_sunday(readings),
                        readings);
    }

    // Each day of Advent takes the last Advent Sunday on or before it.
    const Date advent_starts[] = {kd.advent_1, kd.advent_2, kd.advent_3, kd.advent_4};
    const bool from_advent = std::ranges::any_of(advent_starts, [d](Date start) { return d >= start; });
    for (int n = 1; from_advent && n <= 4; ++n) {
        const Date start = advent_starts[n - 1];
        if (d >= start && d < date::add_days(start, 7)) {
            const DayName readings = named(NameKind::advent_sunday, n);
            return day.make(Season::advent, SeasonName::advent_week, n, kPurple, on_sunday(readings),
                            readings);
        }
    }

    // The Epiphany and the days up to the Baptism keep its feast and readings.
    const Date baptism = kd.baptism_of_lord;
    if (d >= kd.epiphany && d < baptism) {
        const DayName feast = named(NameKind::epiphany);
        return day.make(Season::epiphany, SeasonName::epiphany, 0, kWhite,
                        d == kd.epiphany ? feast : DayName{}, feast);
    }
    if (d == baptism) {
        return day.make(Season::epiphany, SeasonName::epiphany_season, 1, kWhite, named(NameKind::baptism),
                        named(NameKind::baptism));
    }
    if (d == kd.transfiguration) {
        return day.make(Season::epiphany, SeasonName::epiphany_season, 0, kWhite,
                        named(NameKind::transfiguration), named(NameKind::transfiguration));
    }

    // Weeks after the Baptism: its own week is week 1, and the Sunday of week n
    // reads epiphany_{n+1}, the RCL's n-th Sunday after the Epiphany.
    const Date ash_wednesday = kd.ash_wednesday;
    if (d > baptism && d < ash_wednesday) {
        const long long n = date::floor_div(date::days_between(baptism, d), 7) + 1;
        DayName readings = n == 1 ? named(NameKind::baptism) : named(NameKind::epiphany_sunday, n + 1);
        if (d > kd.transfiguration)
            readings = named(NameKind::transfiguration);
        return day.make(Season::epiphany_ot, SeasonName::epiphany_week, n, kGreen, {}, readings);
    }

    // Ash Wednesday and Holy Week: each day a feast of its own.
    struct Feast {
        Date when;
        Season season;
        SeasonName season_name;
        std::uint8_t color;
        NameKind name;
    };
    const Date palm_sunday = kd.palm_sunday;
    // Holy Week's Monday to Wednesday follow Palm Sunday.
    const long long after_palm =
        d > palm_sunday && d <= kd.holy_saturday ? date::days_between(palm_sunday, d) : 0;
    const Feast feasts[] = {
        {ash_wednesday, Season::lent, SeasonName::lent, kDarkPurple, NameKind::ash_wednesday},
        {palm_sunday, Season::holy_week, SeasonName::holy_week, kDarkPurple, NameKind::palm_sunday},
        {after_palm == 1 ? d : Date{}, Season::holy_week, SeasonName::holy_week, kDarkPurple,
         NameKind::holy_monday},
        {after_palm == 2 ? d : Date{}, Season::holy_week, SeasonName::holy_week, kDarkPurple,
         NameKind::holy_tuesday},
        {after_palm == 3 ? d : Date{}, Season::holy_week, SeasonName::holy_week, kDarkPurple,
         NameKind::holy_wednesday},
        {kd.maundy_thursday, Season::holy_week, SeasonName::holy_week, kDarkPurple,
         NameKind::maundy_thursday},
        {kd.good_friday, Season::holy_week, SeasonName::holy_week, kDarkRed, NameKind::good_friday},
        {kd.holy_saturday, Season::holy_week, SeasonName::holy_week, kDarkPurple, NameKind::holy_saturday},
    };
    for (const Feast& feast : feasts) {
        if (d == feast.when) {
            return day.make(feast.season, feast.season_name, 0, feast.color, named(feast.name),
                            named(feast.name));
        }
    }

    // Lent: its weeks begin on its Sundays; Ash Wednesday's Thursday to Saturday are week 0.
    if (d > ash_wednesday && d < palm_sunday) {
        const long long since = date::days_between(ash_wednesday, d);
        if (since < kAshWednesdayToLent1) {
            return day.make(Season::lent, SeasonName::lent, 0, kDarkPurple, {},
                            named(NameKind::ash_wednesday));
        }
        const long long n = (since - kAshWednesdayToLent1) / 7 + 1;
        const DayName readings = named(NameKind::lent_sunday, n);
        return day.make(Season::lent, SeasonName::lent_week, n, kDarkPurple, on_sunday(readings), readings);
    }

    const Date easter = kd.easter;
    if (d == easter) {
        return day.make(Season::easter, SeasonName::easter, 1, kGold, named(NameKind::easter_day),
                        named(NameKind::easter_day));
    }
    if (d == kd.ascension) {
        return day.make(Season::easter, SeasonName::easter_season, 6, kWhite, named(NameKind::ascension),
                        named(NameKind::ascension));
    }
    const Date pentecost = kd.pentecost;
    if (d == pentecost) {
        return day.make(Season::pentecost, SeasonName::pentecost, 0, kRed, named(NameKind::pentecost),
                        named(NameKind::pentecost));
    }
    if (d > easter && d < pentecost) {
        const long long n = date::floor_div(date::days_between(easter, d), 7) + 1;
        DayName readings = n == 1 ? named(NameKind::easter_day) : named(NameKind::easter_sunday, n);
        if (d > kd.ascension && d < date::sunday_strictly_after(kd.ascension))
            readings = named(NameKind::ascension);
        return day.make(Season::easter, SeasonName::easter_week, n, kGold, on_sunday(readings), readings);
    }

    if (d == kd.trinity_sunday) {
        return day.make(Season::ot, SeasonName::after_pentecost, 1, kWhite, named(NameKind::trinity),
                        named(NameKind::trinity));
    }
    if (d == kd.christ_the_king) {
        return day.make(Season::ot, SeasonName::after_pentecost, 0, kWhite, named(NameKind::christ_the_king),
                        named(NameKind::christ_the_king));
    }

    // The season after Pentecost: the week's readings are its Sunday's.
    if (d > pentecost && d < kd.advent_1) {
        const long long n = date::floor_div(date::days_between(pentecost, d), 7);
        const Date week_sunday = date::sunday_on_or_before(d);
        DayName readings = named(NameKind::proper, proper_number(week_sunday));
        if (week_sunday == pentecost)
            readings = named(NameKind::pentecost);
        if (week_sunday == kd.trinity_sunday)
            readings = named(NameKind::trinity);
        if (week_sunday == kd.christ_the_king)
            readings = named(NameKind::christ_the_king);
        if (n == 0)
            return day.with_special_sunday(SeasonName::pentecost, 0, readings);
        return day.with_special_sunday(SeasonName::after_pentecost_week, n, readings);
    }

    // Reached only when a configuration has moved built-in key dates apart.
    return day.make(Season::ot, SeasonName::ordinary_time, 0, kGreen, {}, named(NameKind::ot_misc));
}

}  // namespace

const LiturgicalColor* find_color(std::string_view key) {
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
    return {};
}

std::string lectionary_key(DayName name) {
    const auto numbered = [&](std::string_view prefix) {
        return std::string(prefix) + std::to_string(name.n);
    };
    switch (name.kind) {
        case NameKind::none:
            return {};
        case NameKind::christmas_day:
            return "christmas";
        case NameKind::epiphany:
            return "epiphany";
        case NameKind::baptism:
            return "baptism_of_lord";
        case NameKind::transfiguration:
            return "transfiguration";
        case NameKind::ash_wednesday:
            return "ash_wednesday";
        case NameKind::palm_sunday:
            return "palm_sunday";
        case NameKind::holy_monday:
            return "holy_monday";
        case NameKind::holy_tuesday:
            return "holy_tuesday";
        case NameKind::holy_wednesday:
            return "holy_wednesday";
        case NameKind::maundy_thursday:
            return "maundy_thursday";
        case NameKind::good_friday:
            return "good_friday";
        case NameKind::holy_saturday:
            return "holy_saturday";
        case NameKind::easter_day:
            return "easter";
        case NameKind::ascension:
            return "ascension";
        case NameKind::pentecost:
            return "pentecost";
        case NameKind::trinity:
            return "trinity";
        case NameKind::christ_the_king:
            return "christ_the_king";
        case NameKind::advent_sunday:
            return numbered("advent_");
        case NameKind::christmas_sunday:
            return numbered("christmas_");
        case NameKind::epiphany_sunday:
            return numbered("epiphany_");
        case NameKind::lent_sunday:
            return numbered("lent_");
        case NameKind::easter_sunday:
            return numbered("easter_");
        case NameKind::proper:
            return numbered("proper_");
        case NameKind::ot_misc:
            return "ot_misc";
        case NameKind::special_sunday:
            return {};
    }
    return {};
}

std::string get_lectionary_year(Date d) {
    require_supported_date(d, "get_lectionary_year");
    const int year = date::year_of(d);
    return std::string(1, lectionary_letter(d, easter::advent_1(year)));
}

LiturgicalDay get_liturgical_day(Date d, const easter::YearDates& dates) {
    require_supported_date(d, "get_liturgical_day");
    return classify(d, dates);
}

LiturgicalDay get_liturgical_day(Date d) {
    require_supported_date(d, "get_liturgical_day");
    return classify(d, easter::get_year_dates(date::year_of(d)));
}

}  // namespace harnoly::liturgical
