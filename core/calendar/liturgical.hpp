// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Classification of one date of the church year: what the day is, as data.
// Its names in either language come from core/day_names.hpp.
#pragma once

#include "core/calendar/date.hpp"
#include "core/calendar/easter.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace harnoly::liturgical {

struct LiturgicalColor {
    std::string_view key;
    std::string_view hex;
    std::string_view name;
    std::string_view name_en;
    std::string_view desc;
};

// The seven liturgical colours; the order is the legend's order.
inline constexpr std::array<LiturgicalColor, 7> COLORS{{
    {"purple", "#6A1B9A", "보라색", "Purple", "기다림과 참회"},
    {"white", "#F5F5F5", "흰색", "White", "기쁨과 신성"},
    {"gold", "#F9A825", "흰색/금색", "White/Gold", "기쁨과 영광"},
    {"red", "#C62828", "붉은색", "Red", "보혈과 성령"},
    {"green", "#2E7D32", "녹색", "Green", "희망과 영적 성장"},
    {"dark_purple", "#4A148C", "짙은 보라", "Dark Purple", "참회"},
    {"dark_red", "#880E4F", "적자색", "Dark Red", "고난"},
}};

// Null when `key` is not one of the seven colour keys.
const LiturgicalColor* find_color(std::string_view key);

enum class Season : std::uint8_t {
    advent,
    christmas,
    epiphany,
    epiphany_ot,
    lent,
    holy_week,
    easter,
    pentecost,
    ot
};

// "advent", "epiphany_ot", ...: the season's key as harnoly-cli prints it.
std::string_view season_key(Season season);

// The form of the season line; the numbered forms take the day's week.
enum class SeasonName : std::uint8_t {
    christmas_season,
    advent_week,
    epiphany,
    epiphany_season,
    epiphany_week,
    lent,
    lent_week,
    holy_week,
    easter,
    easter_season,
    easter_week,
    pentecost,
    after_pentecost,
    after_pentecost_week,
    // Only where a configuration that moves built-in key dates leaves a gap.
    ordinary_time,
};

// What a day or its readings are called. The numbered kinds carry the number
// of their lectionary key (advent_2, epiphany_3, proper_10); a special Sunday
// carries its index in the configuration's special_sundays.
enum class NameKind : std::uint8_t {
    none,
    christmas_day,
    epiphany,
    baptism,
    transfiguration,
    ash_wednesday,
    palm_sunday,
    holy_monday,
    holy_tuesday,
    holy_wednesday,
    maundy_thursday,
    good_friday,
    holy_saturday,
    easter_day,
    ascension,
    pentecost,
    trinity,
    christ_the_king,
    advent_sunday,
    christmas_sunday,
    epiphany_sunday,
    lent_sunday,
    easter_sunday,
    proper,
    ot_misc,
    special_sunday,
};

struct DayName {
    NameKind kind = NameKind::none;
    std::uint32_t n = 0;

    explicit operator bool() const { return kind != NameKind::none; }
    bool operator==(const DayName&) const = default;
};

// The lectionary key of a name: "christmas", "epiphany_3", "proper_10".
// Empty for none and for special Sundays, which have no readings of their own.
std::string lectionary_key(DayName name);

struct LiturgicalDay {
    Date date;
    Season season = Season::ot;
    SeasonName season_name = SeasonName::after_pentecost;
    int week = 0;
    std::uint8_t color = 0;  // index into COLORS
    DayName special;         // the day's own name; none for most weekdays
    DayName readings;        // the Sunday or feast whose readings the day reads
    char year_letter = 'A';
    bool is_sunday = false;
    // Special Sundays on a day that another rule names: kept as second names.
    std::vector<std::uint32_t> observances;

    const LiturgicalColor& liturgical_color() const { return COLORS[color]; }
    // A Sunday, or a feast with readings of its own.
    bool reads_its_own() const { return is_sunday || (special && special == readings); }
    std::string lectionary_key() const { return liturgical::lectionary_key(readings); }
    std::string lectionary_year() const { return std::string(1, year_letter); }
};

// `dates` must be the table of d's own year.
LiturgicalDay get_liturgical_day(Date d, const easter::YearDates& dates);
// Builds the table of d's year itself.
LiturgicalDay get_liturgical_day(Date d);

// "A", "B" or "C".
std::string get_lectionary_year(Date d);

}  // namespace harnoly::liturgical
