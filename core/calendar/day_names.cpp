// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/calendar/day_names.hpp"

#include "core/calendar/denom.hpp"

#include <array>

namespace harnoly::names {
namespace {

using liturgical::DayName;
using liturgical::NameKind;
using liturgical::SeasonName;

// Renders the days and seasons of the church year as Korean or English text. day_name chooses
// which name a day goes by and hands it to name_text, which composes numbered names from parts and
// looks fixed feasts up in a table; season_text does the same for seasons. The season and feast
// tables are indexed by enum value, so their row order must follow the enums. Names of special
// Sundays come from the denomination configuration in force at the call, so the same day can read
// differently after another load.
struct Term {
    std::string_view ko, en;
};

std::string_view pick(const Term& term, Lang lang) { return lang == Lang::ko ? term.ko : term.en; }

// Rows follow SeasonName's order. A trailing space marks a row that season_text completes with a
// week number.
const Term* season_term(SeasonName name) {
    static constexpr std::array<Term, 15> kSeasons{{
        {"성탄절기", "Christmas Season"},
        {"대림절 ", "Advent Week "},
        {"주현절", "Epiphany"},
        {"주현절 후", "Epiphany Season"},
        {"주현절 후 ", "Epiphany Week "},
        {"사순절", "Lent"},
        {"사순절 ", "Lent Week "},
        {"고난주간", "Holy Week"},
        {"부활절", "Easter"},
        {"부활절기", "Easter Season"},
        {"부활절 후 ", "Easter Week "},
        {"성령강림절", "Pentecost"},
        {"성령강림절 후", "Ordinary Time"},
        {"성령강림절 후 ", "Pentecost Week "},
        {"보통기간", "Ordinary Time"},
    }};
    // A value past the last row throws std::out_of_range. The pointer refers to static data and
    // never expires.
    return &kSeasons.at(static_cast<std::size_t>(name));
}

// These five are the rows of kSeasons that end in a space; the two lists must change together, or
// a number is lost or a name ends in a stray space.
bool numbered_season(SeasonName name) {
    switch (name) {
        case SeasonName::advent_week:
        case SeasonName::epiphany_week:
        case SeasonName::lent_week:
        case SeasonName::easter_week:
        case SeasonName::after_pentecost_week:
            return true;
        default:
            return false;
    }
}

// The names of the feasts, in NameKind order from christmas_day.
constexpr std::array<Term, 17> kFeasts{{
    {"성탄절", "Christmas Day"},
    {"주현절", "Epiphany"},
    {"주님의 세례 주일", "Baptism of the Lord"},
    {"주님의 산상 변모 주일", "Transfiguration Sunday"},
    {"재의 수요일", "Ash Wednesday"},
    {"종려주일 (고난주일)", "Palm/Passion Sunday"},
    {"고난주간 월요일", "Monday of Holy Week"},
    {"고난주간 화요일", "Tuesday of Holy Week"},
    {"고난주간 수요일", "Wednesday of Holy Week"},
    {"세족 목요일", "Maundy Thursday"},
    {"성 금요일", "Good Friday"},
    {"성 토요일", "Holy Saturday"},
    {"부활주일", "Easter Sunday"},
    {"주님의 승천일", "Ascension Day"},
    {"성령강림주일", "Pentecost Sunday"},
    {"삼위일체 주일", "Trinity Sunday"},
    {"왕이신 그리스도 주일", "Christ the King Sunday"},
}};

// The empty entry at 0 lets n index the table directly.
constexpr std::array<std::string_view, 13> kOrdinalsEn{
    "", "1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th", "10th", "11th", "12th",
};

// "첫째" .. "열째", as the lectionary titles write the Sundays.
constexpr std::array<std::string_view, 11> kOrdinalsKo{
    "", "첫째", "둘째", "셋째", "넷째", "다섯째", "여섯째", "일곱째", "여덟째", "아홉째", "열째",
};

// Outside 1 to 10 digits take over: 11 gives "11째".
std::string ordinal_ko(long long n) {
    return n >= 1 && n < static_cast<long long>(kOrdinalsKo.size()) ? std::string(kOrdinalsKo[n])
                                                                    : std::to_string(n) + "째";
}

// Copies its pieces, so temporaries such as std::to_string(n) may be passed.
std::string join(std::string_view a, std::string_view b, std::string_view c = {}) {
    std::string text(a);
    text += b;
    text += c;
    return text;
}

// The index is a position in the configured list. One beyond its end, possible once a shorter list
// is loaded, gives an empty name. The text is returned as a copy because the configuration
// reference lasts only until the next load.
std::string special_sunday_name(std::uint32_t index, Lang lang) {
    const auto& sundays = denom::current().special_sundays;
    if (index >= sundays.size())
        return {};
    return lang == Lang::ko ? sundays[index].name_ko : sundays[index].name_en;
}

}  // namespace

std::string ordinal_en(long long n) {
    if (n >= 1 && n <= 12)
        return std::string(kOrdinalsEn[n]);
    // 11th to 13th, 111th.. keep "th"; otherwise the last digit decides: 21st, 22nd, 23rd.
    static constexpr std::array<std::string_view, 4> kSuffixes{"th", "st", "nd", "rd"};
    const long long last = n % 10;
    const bool teen = n % 100 >= 11 && n % 100 <= 13;
    // For 113, last is 3 but teen holds, giving "113th"; 122 gives "122nd". A negative n makes
    // last negative, and the lower bound then keeps it from indexing the array.
    return std::to_string(n) + std::string(!teen && last >= 1 && last <= 3 ? kSuffixes[last] : "th");
}

std::string day_name(const liturgical::LiturgicalDay& day, Lang lang) {
    // The day's own name wins over its readings, on Sundays and weekdays alike.
    if (day.special)
        return name_text(day.special, lang);
    if (!day.is_sunday)
        return {};
    // The RCL numbers these Sundays by their Proper; the church counts them from Pentecost.
    if (day.readings.kind == NameKind::proper) {
        // Uses day.week, not readings.n: week 14 reading Proper 17 is the "14th Sunday after
        // Pentecost".
        return lang == Lang::ko ? join("성령강림절 후 ", std::to_string(day.week), "주일")
                                : join(ordinal_en(day.week), " Sunday after Pentecost");
    }
    return name_text(day.readings, lang);
}

std::string season_text(const liturgical::LiturgicalDay& day, Lang lang) {
    const std::string_view head = pick(*season_term(day.season_name), lang);
    if (!numbered_season(day.season_name))
        return std::string(head);
    // Week 2 of Advent: "대림절 " + "2" + "주", or "Advent Week " + "2".
    return join(head, std::to_string(day.week), lang == Lang::ko ? "주" : "");
}

std::string name_text(DayName name, Lang lang) {
    const bool ko = lang == Lang::ko;
    const long long n = name.n;
    switch (name.kind) {
        case NameKind::none:
        case NameKind::ot_misc:
            return {};
        // In Korean, Advent and Epiphany Sundays take ordinal words, while Christmas, Lent and
        // Easter ones take digits.
        case NameKind::advent_sunday:
            return ko ? join("대림절 ", ordinal_ko(n), " 주일") : join(ordinal_en(n), " Sunday of Advent");
        case NameKind::christmas_sunday:
            return ko ? join("성탄절 후 ", std::to_string(n), "주일")
                      : join(ordinal_en(n), " Sunday after Christmas");
        case NameKind::epiphany_sunday:
            // epiphany_{n} is the RCL's (n-1)-th Sunday after the Epiphany.
            return ko ? join("주현절 후 ", ordinal_ko(n - 1), " 주일")
                      : join(ordinal_en(n - 1), " Sunday after Epiphany");
        case NameKind::lent_sunday:
            return ko ? join("사순절 ", std::to_string(n), "주일") : join(ordinal_en(n), " Sunday of Lent");
        case NameKind::easter_sunday:
            return ko ? join("부활절 ", std::to_string(n), "주일") : join(ordinal_en(n), " Sunday of Easter");
        case NameKind::proper:
            return join(ko ? "성령강림절 후 고유 " : "Proper ", std::to_string(n));
        case NameKind::special_sunday:
            // Here n is an index into the configured list, not a number to show.
            return special_sunday_name(name.n, lang);
        default:
            break;
    }
    // What is left must be a feast, and its distance from christmas_day is its row. A new kind
    // that carries a number needs its own case above; without one it would land on a wrong row or
    // make at() throw.
    const auto feast =
        static_cast<std::size_t>(name.kind) - static_cast<std::size_t>(NameKind::christmas_day);
    return std::string(pick(kFeasts.at(feast), lang));
}

std::vector<std::string> observance_texts(const liturgical::LiturgicalDay& day, Lang lang) {
    std::vector<std::string> texts;
    texts.reserve(day.observances.size());
    // Gives one text per index in the same order; an unknown index leaves an empty string, so
    // positions still match.
    for (const std::uint32_t index : day.observances)
        texts.push_back(special_sunday_name(index, lang));
    return texts;
}

std::string_view label_text(std::string_view field, Lang lang) {
    struct Label {
        std::string_view field;
        Term term;
    };
    static constexpr std::array<Label, 7> kLabels{{
        {"ot", {"구약", "OT"}},
        {"first_reading", {"첫째 독서", "First Reading"}},
        {"psalm", {"시편", "Psalm"}},
        {"epistle", {"서신서", "Epistle"}},
        {"gospel", {"복음서", "Gospel"}},
        {"season", {"절기", "Season"}},
        {"color", {"색", "Colour"}},
    }};
    for (const Label& label : kLabels) {
        if (label.field == field)
            return pick(label.term, lang);
    }
    // An unknown field comes back unchanged, as a view of the caller's own text that lives no
    // longer than that text.
    return field;
}

std::string_view color_text(const liturgical::LiturgicalColor& color, Lang lang) {
    return lang == Lang::ko ? color.name : color.name_en;
}

}  // namespace harnoly::names
