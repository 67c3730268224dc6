// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The names of the church year in Korean and English: the one table of terms
// that the window, harnoly-cli and every export render a day from.
#pragma once

#include "core/calendar/liturgical.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace harnoly::names {

enum class Lang { ko, en };

// "대림절 2주" / "Advent Week 2", "성령강림절 후" / "Ordinary Time".
std::string season_text(const liturgical::LiturgicalDay& day, Lang lang);

// "대림절 셋째 주일" / "3rd Sunday of Advent", "부활절 2주일" / "2nd Sunday of
// Easter", a special Sunday's name_ko / name_en; empty for none.
std::string name_text(liturgical::DayName name, Lang lang);

// The day's one name, as every view and export shows it: its own name; a
// Sunday without one takes the name of the Sunday it reads, those after
// Pentecost counted from it ("성령강림절 후 14주일" / "14th Sunday after
// Pentecost"); empty for a weekday without a name.
std::string day_name(const liturgical::LiturgicalDay& day, Lang lang);

// The names of the special Sundays kept on the day beside its own name.
std::vector<std::string> observance_texts(const liturgical::LiturgicalDay& day, Lang lang);

// "흰색/금색" / "White/Gold".
std::string_view color_text(const liturgical::LiturgicalColor& color, Lang lang);

// "구약" / "OT", "첫째 독서" / "First Reading", "시편" / "Psalm", "서신서" /
// "Epistle", "복음서" / "Gospel" for the reading fields; "절기" / "Season" and
// "색" / "Colour" for the season and the colour.
std::string_view label_text(std::string_view field, Lang lang);

// English ordinal: "1st", "12th", "21st", "113th".
std::string ordinal_en(long long n);

}  // namespace harnoly::names
