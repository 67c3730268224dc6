// Classification of one date of the church year.
#pragma once

#include "core/date.hpp"
#include "core/easter.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace harnoly::liturgical {

struct LiturgicalColor {
    std::string_view key;
    std::string_view hex;
    std::string_view name;
    std::string_view desc;
};

// The seven liturgical colours; the order is the legend's order.
inline constexpr std::array<LiturgicalColor, 7> COLORS{{
    {"purple", "#6A1B9A", "보라색", "기다림과 참회"},
    {"white", "#F5F5F5", "흰색", "기쁨과 신성"},
    {"gold", "#F9A825", "흰색/금색", "기쁨과 영광"},
    {"red", "#C62828", "붉은색", "보혈과 성령"},
    {"green", "#2E7D32", "녹색", "희망과 영적 성장"},
    {"dark_purple", "#4A148C", "짙은 보라", "참회"},
    {"dark_red", "#880E4F", "적자색", "고난"},
}};

// Null when `key` is not one of the seven colour keys.
const LiturgicalColor* find_color(std::string_view key);

struct LiturgicalDay {
    Date date;
    std::string season;
    std::string season_kr;
    int week = 0;
    std::string color_key;
    std::string color_hex;
    std::string color_name;
    std::optional<std::string> special_name;
    std::string lectionary_key;
    std::string lectionary_year;
    bool is_sunday = false;
};

// `key_dates` must be the table of d's own year.
LiturgicalDay get_liturgical_day(Date d, const easter::KeyDates& key_dates);
// Builds the key-date table of d's year itself.
LiturgicalDay get_liturgical_day(Date d);

// "A", "B" or "C".
std::string get_lectionary_year(Date d);

}  // namespace harnoly::liturgical
