// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/korean/korean_day_text.hpp"

namespace harnoly::korean_day {

std::string lunar_text(const lunar::LunarDate& d, bool english) {
    const std::string month = std::to_string(d.month);
    const std::string day = std::to_string(d.day);
    if (english)
        return std::string(d.leap ? "Lunar leap " : "Lunar ") + month + "/" + day;
    return std::string(d.leap ? "음력 윤" : "음력 ") + month + "월 " + day + "일";
}

std::string lunar_cell_text(const lunar::LunarDate& d, bool english) {
    // Days 2 to 14 and 16 onward return before the leap mark is built, so a leap month shows only
    // on its 1st and 15th.
    if (d.day != 1 && d.day != 15)
        return std::to_string(d.day);
    const std::string leap = d.leap ? (english ? "L" : "윤") : "";
    return leap + std::to_string(d.month) + "." + std::to_string(d.day);
}

std::string holiday_names(std::span<const holidays::Holiday> holidays, bool english,
                          std::string_view separator, std::string_view said) {
    std::string names;
    for (const holidays::Holiday& h : holidays) {
        const std::string& name = english ? h.name_en : h.name_ko;
        // The match is exact and against the name in the chosen language, so `said` has to be in
        // that language too. An empty `said` turns the filter off.
        if (!said.empty() && name == said)
            continue;
        // Testing the text gathered so far, not the loop position, avoids a leading separator when
        // the first name is skipped: names A and B with A said give "B".
        if (!names.empty())
            names += separator;
        names += name;
    }
    return names;
}

std::string lunar_text_of(Date d, bool english) {
    const auto lunar_date = lunar::from_solar(d);
    return lunar_date ? lunar_text(*lunar_date, english) : std::string();
}

std::string holiday_names_of(Date d, bool english, std::string_view said) {
    // The shared pointer is held in a local because on() returns a view, not copies; the year must
    // outlive the joining.
    const auto year = holidays::of_year(date::year_of(d));
    return holiday_names(year->on(d), english, ", ", said);
}

}  // namespace harnoly::korean_day
