/*
 * Turns a date into its place in the church year: season, week, colour, special name and the
 * lectionary key and letter. Both get_liturgical_day overloads check the date and then run one
 * ordered chain of rules in which the first match returns, so a later rule relies on the earlier
 * ones having failed. The rules compare the date with a table of key dates for its own year, and
 * one helper builds the result, resolving the colour on the way. No state is kept here between
 * calls, but the special Sundays come from the current denom configuration.
 */
#include "core/liturgical.hpp"

#include "core/denom.hpp"

#include <algorithm>
#include <stdexcept>

namespace harnoly::liturgical {

namespace {

using std::chrono::December;
using std::chrono::January;

// Church year letters cycle from the year ending before Advent 1 of 2026 (A).
constexpr int kCycleBaseYear = 2026;
constexpr std::string_view kCycleLetters[] = {"A", "B", "C"};

constexpr std::string_view kAdventKeys[] = {"advent_1", "advent_2", "advent_3", "advent_4"};
constexpr std::string_view kAdventOrdinals[] = {"첫", "둘", "셋", "넷"};

constexpr int kFirstProper = 3;
constexpr int kLastProper = 29;

std::string numbered(std::string_view prefix, long long n, std::string_view suffix = {}) {
    std::string text(prefix);
    text += std::to_string(n);
    text += suffix;
    return text;
}

// Throws naming `where` and the date when d cannot be classified.
void require_supported_date(Date d, std::string_view where) {
    // This check comes first because the year lookup and day arithmetic that follow need a real
    // calendar date.
    if (!d.ok()) {
        throw std::invalid_argument(std::string(where) + ": not a calendar date: " + date::date_key(d));
    }
    // The long message text is built only for an unsupported year, so the usual path makes no
    // strings.
    if (!date::year_supported(date::year_of(d))) {
        date::require_supported_year(date::year_of(d), std::string(where) + " " + date::date_key(d));
    }
}

// Counts weeks from 22 May and holds the result within 3 to 29. 22 to 28 May gives 3, 29 May gives
// 4, and 20 November is 182 days on, so 3 + 26 = 29. Dates before 22 May, possible when Pentecost
// is early, give 3.
int _proper_number(Date d) {
    const long long days = date::days_between(date::make(date::year_of(d), 5, 22), d);
    if (days < 0) return kFirstProper;
    return static_cast<int>(std::min<long long>(kFirstProper + date::floor_div(days, 7), kLastProper));
}

LiturgicalDay _make_day(Date d, std::string_view season, std::string season_kr, int week,
                        std::string_view color_key, std::optional<std::string> special_name,
                        std::string lectionary_key, std::string lectionary_year) {
    const LiturgicalColor* color = find_color(color_key);
    // The colour of a special Sunday comes from the configuration, so an unknown key can reach
    // this point at run time.
    if (!color) throw std::invalid_argument("unknown liturgical colour key \"" + std::string(color_key) + "\"");
    return LiturgicalDay{
        .date = d,
        .season = std::string(season),
        .season_kr = std::move(season_kr),
        .week = week,
        .color_key = std::string(color->key),
        .color_hex = std::string(color->hex),
        .color_name = std::string(color->name),
        .special_name = std::move(special_name),
        .lectionary_key = std::move(lectionary_key),
        .lectionary_year = std::move(lectionary_year),
        .is_sunday = date::is_sunday(d),
    };
}

// The first special Sunday of the configuration dated d in the table.
const denom::SpecialSunday* special_sunday_on(Date d, const easter::KeyDates& key_dates) {
    for (const denom::SpecialSunday& sunday : denom::current().special_sundays) {
        const Date* when = key_dates.find(sunday.key);
        // A null from find skips the entry. When two entries share the date, the one listed
        // earlier in the configuration wins.
        if (when && *when == d) return &sunday;
    }
    return nullptr;
}

// Expects a checked date and the table of its year. The order of the rules carries meaning: the
// Transfiguration lies inside the range of rule 6, the Ascension inside the Easter weeks, and
// Trinity and Christ the King inside rule 19, so their exact tests must stay ahead of those
// ranges.
LiturgicalDay classify(Date d, const easter::KeyDates& kd) {
    const auto result = [&](std::string_view season, std::string season_kr, int week, std::string_view color,
                          std::optional<std::string> special, std::string lectionary_key) {
        return _make_day(d, season, std::move(season_kr), week, color, std::move(special), std::move(lectionary_key),
                         get_lectionary_year(d));
    };
    const bool sunday = date::is_sunday(d);
    // Gives the name on a Sunday and nothing on the weekdays that share its week.
    const auto on_sunday = [sunday](std::string name) -> std::optional<std::string> {
        if (!sunday) return std::nullopt;
        return name;
    };
    const int year = date::year_of(d);

    // Rule 1: the twelve days from Christmas Day.
    const Date christmas = date::make(d.month() == December ? year : year - 1, 12, 25);
    // January dates count from the Christmas of the year before. 5 January has offset 11 and gives
    // week 11 / 7 + 1 = 2; 6 January has offset 12 and falls through to Epiphany.
    if (const long long offset = date::days_between(christmas, d); offset >= 0 && offset <= 11) {
        const int week = static_cast<int>(offset / 7 + 1);
        if (offset == 0) return result("christmas", "성탄절기", week, "gold", "성탄절", "christmas");
        return result("christmas", "성탄절기", week, "gold", on_sunday(numbered("성탄절 후 ", week, "주일")),
                    numbered("christmas_", week));
    }

    // Rule 2: each day of Advent takes the last Advent Sunday on or before it.
    for (int n = 1; n <= 4; ++n) {
        const std::string_view key = kAdventKeys[n - 1];
        const Date start = kd.at(key);
        // The seven days of the fourth week can run past Christmas Day, but rule 1 has already
        // taken those dates.
        if (d >= start && d < date::add_days(start, 7)) {
            return result("advent", numbered("대림절 ", n, "주"), n, "purple",
                        on_sunday("대림절 " + std::string(kAdventOrdinals[n - 1]) + "째 주일"), std::string(key));
        }
    }

    // Rules 3 to 5.
    if (d.month() == January && d.day() == std::chrono::day{6}) {
        return result("epiphany", "주현절", 0, "white", "주현절", "epiphany");
    }
    const Date baptism = kd.at("baptism_of_lord");
    if (d == baptism) return result("epiphany", "주현절 후", 1, "white", "주님의 세례 주일", "baptism_of_lord");
    if (d == kd.at("transfiguration")) {
        return result("epiphany", "주현절 후", 0, "white", "주님의 산상 변모 주일", "transfiguration");
    }

    // Rule 6: counted from the Baptism with an offset of 2.
    const Date ash_wednesday = kd.at("ash_wednesday");
    if (d > baptism && d < ash_wednesday) {
        const long long n = date::floor_div(date::days_between(baptism, d), 7) + 2;
        return result("epiphany_ot", numbered("주현절 후 ", n, "주"), static_cast<int>(n), "green", std::nullopt,
                    numbered("epiphany_", n));
    }

    // Rules 7 to 11.
    if (d == ash_wednesday) return result("lent", "사순절", 0, "dark_purple", "재의 수요일", "ash_wednesday");
    const Date palm_sunday = kd.at("palm_sunday");
    if (d == palm_sunday) {
        return result("holy_week", "고난주간", 0, "dark_purple", "종려주일 (고난주일)", "palm_sunday");
    }
    if (d == kd.at("maundy_thursday")) {
        return result("holy_week", "고난주간", 0, "dark_purple", "세족 목요일", "maundy_thursday");
    }
    if (d == kd.at("good_friday")) return result("holy_week", "고난주간", 0, "dark_red", "성 금요일", "good_friday");
    if (d == kd.at("holy_saturday")) {
        return result("holy_week", "고난주간", 0, "dark_purple", "성 토요일", "holy_saturday");
    }

    // Rule 12: counted from Ash Wednesday.
    if (d > ash_wednesday && d < palm_sunday) {
        // The count starts on a Wednesday, so the number changes on Wednesdays. The first Sunday
        // is 4 days in and gives 0 + 1 = 1; the fifth is 32 days in and gives 4 + 1 = 5.
        const long long n = date::floor_div(date::days_between(ash_wednesday, d), 7) + 1;
        return result("lent", numbered("사순절 ", n, "주"), static_cast<int>(n), "dark_purple",
                    on_sunday(numbered("사순절 ", n, "주일")), numbered("lent_", n));
    }

    // Rules 13 to 16.
    const Date easter = kd.at("easter");
    if (d == easter) return result("easter", "부활절", 1, "gold", "부활주일", "easter");
    // Ascension is 39 days after Easter, and 39 / 7 + 1 = 6 is the week the range below would give
    // as well.
    if (d == kd.at("ascension")) return result("easter", "부활절기", 6, "white", "주님의 승천일", "ascension");
    const Date pentecost = kd.at("pentecost");
    if (d == pentecost) return result("pentecost", "성령강림절", 0, "red", "성령강림주일", "pentecost");
    if (d > easter && d < pentecost) {
        const long long n = date::floor_div(date::days_between(easter, d), 7) + 1;
        return result("easter", numbered("부활절 후 ", n, "주"), static_cast<int>(n), "gold",
                    on_sunday(numbered("부활절 후 ", n, "주일")), numbered("easter_", n));
    }

    // Rules 17 and 18.
    if (d == kd.at("trinity_sunday")) return result("ot", "성령강림절 후", 1, "white", "삼위일체 주일", "trinity");
    if (d == kd.at("christ_the_king")) {
        return result("ot", "성령강림절 후", 0, "white", "왕이신 그리스도 주일", "christ_the_king");
    }

    // Rule 19: the season after Pentecost, where special Sundays show.
    if (d > pentecost && d < kd.at("advent_1")) {
        // Two separate counts are in use: the week runs from Pentecost, so 14 days later gives 2,
        // while the lookup key runs from 22 May. The same week can therefore carry different
        // proper numbers in different years.
        const long long n = date::floor_div(date::days_between(pentecost, d), 7);
        std::string_view color = "green";
        std::optional<std::string> special;
        // The configuration is searched on Sundays only, so an entry dated on a weekday has no
        // effect here.
        if (const denom::SpecialSunday* match = sunday ? special_sunday_on(d, kd) : nullptr) {
            special = match->name_ko;
            // An entry with an empty name leaves the colour green.
            if (!match->name_ko.empty()) color = match->color_key;
        }
        return result("ot", numbered("성령강림절 후 ", n, "주"), static_cast<int>(n), color, std::move(special),
                    numbered("proper_", _proper_number(d)));
    }

    // Rule 20.
    return result("ot", "보통기간", 0, "green", std::nullopt, "ot_misc");
}

}  // namespace

// The pointer refers into the constant COLORS table and stays valid for the whole run.
const LiturgicalColor* find_color(std::string_view key) {
    const auto it = std::ranges::find(COLORS, key, &LiturgicalColor::key);
    return it == COLORS.end() ? nullptr : &*it;
}

std::string get_lectionary_year(Date d) {
    require_supported_date(d, "get_lectionary_year");
    const int year = date::year_of(d);
    // From Advent 1 a date belongs to the next year's cycle: 28 November 2026 counts as 2026 and
    // gives A, 29 November 2026 counts as 2027 and gives B.
    const int cycle_year = d >= easter::advent_1(year) ? year + 1 : year;
    // A floored remainder keeps the index in range for years before the base: 2025 gives -1, which
    // becomes 2 and selects C.
    return std::string(kCycleLetters[date::floor_mod(cycle_year - kCycleBaseYear, 3)]);
}

// Lets a caller classify many days of one year with one table. Only d is checked here; matching
// the table to its year is the caller's part.
LiturgicalDay get_liturgical_day(Date d, const easter::KeyDates& key_dates) {
    require_supported_date(d, "get_liturgical_day");
    return classify(d, key_dates);
}

LiturgicalDay get_liturgical_day(Date d) {
    // Checked before the table is built, so that the error names this function and the date.
    require_supported_date(d, "get_liturgical_day");
    return classify(d, easter::get_key_dates(date::year_of(d)));
}

}  // namespace harnoly::liturgical
