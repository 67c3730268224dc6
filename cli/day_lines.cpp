// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "cli/day_lines.hpp"

#include "core/calendar/day_names.hpp"
#include "core/calendar/easter.hpp"
#include "core/calendar/liturgical.hpp"
#include "core/korean/holidays.hpp"
#include "core/korean/korean_day_text.hpp"
#include "text/day_summary.hpp"
#include "text/lang.hpp"

#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace harnoly::cli {
namespace {

using liturgical::LiturgicalDay;

// All a classified day holds but its date.
using DayKey =
    std::tuple<liturgical::Season, liturgical::SeasonName, int, std::uint8_t, liturgical::NameKind,
               std::uint32_t, liturgical::NameKind, std::uint32_t, char, bool, std::vector<std::uint32_t>>;

DayKey key_of(const LiturgicalDay& day) {
    return {day.season,       day.season_name, day.week,          day.color,
            day.special.kind, day.special.n,   day.readings.kind, day.readings.n,
            day.year_letter,  day.is_sunday,   day.observances};
}

// A text made once for each different day. A configuration names a few
// hundred; past kMaxKept the texts are made afresh, so that no configuration
// makes the memory grow with the range.
class DayTexts {
public:
    template <class Make>
    const std::string& of(const LiturgicalDay& day, Make make) {
        DayKey key = key_of(day);
        const auto found = texts_.find(key);
        if (found != texts_.end())
            return found->second;
        if (texts_.size() >= kMaxKept)
            texts_.clear();
        return texts_.emplace(std::move(key), make(day)).first->second;
    }

private:
    static constexpr std::size_t kMaxKept = 10000;
    std::map<DayKey, std::string> texts_;
};

// Calls `each` with every date of [from, to], its year and its
// classification, each year's key dates worked out once. Stops at the end
// of a year once `out` has failed: nothing more would be seen.
template <class Each>
void each_day(Date from, Date to, std::ostream& out, Each each) {
    for (int year = date::year_of(from); year <= date::year_of(to) && out; ++year) {
        const easter::YearDates year_dates = easter::get_year_dates(year);
        const Date first = std::max(from, date::make(year, 1, 1));
        const Date last = std::min(to, date::make(year, 12, 31));
        for (Date d = first; d <= last; d = date::add_days(d, 1))
            each(d, year, liturgical::get_liturgical_day(d, year_dates));
    }
}

// Season to gospel, as the day panel says them.
std::string show_text(const LiturgicalDay& day, bool use_rcl) {
    const ui::DaySummary summary = ui::summarize_day(day, use_rcl);
    QStringList names = summary.observances;
    if (!summary.special.isEmpty())
        names.prepend(summary.special);
    const QStringList fields{summary.season,      summary.color_name,     names.join(u" · "),
                             summary.year_letter, summary.lectionary_key, summary.lect_title,
                             summary.ot,          summary.psalm,          summary.epistle,
                             summary.gospel};
    return fields.join(u'\t').toStdString();
}

// Season key to "is Sunday", in Korean.
std::string days_text(const LiturgicalDay& day) {
    using names::Lang;
    const liturgical::LiturgicalColor& color = day.liturgical_color();
    const std::string season = names::season_text(day, Lang::ko);
    const std::string week = std::to_string(day.week);
    const std::string special = names::name_text(day.special, Lang::ko);
    const std::string key = day.lectionary_key();
    std::string text;
    for (const std::string_view field :
         {liturgical::season_key(day.season), std::string_view(season), std::string_view(week), color.key,
          color.hex, color.name, std::string_view(special), std::string_view(key),
          std::string_view(&day.year_letter, 1), std::string_view(day.is_sunday ? "true" : "false")}) {
        text.append(field).push_back('\t');
    }
    text.pop_back();
    return text;
}

}  // namespace

void write_show_lines(Date from, Date to, bool use_rcl, std::ostream& out) {
    const bool english = lang::is_en();
    DayTexts texts;
    std::shared_ptr<const holidays::YearHolidays> year_holidays;
    int holidays_year = 0;
    each_day(from, to, out, [&](Date d, int year, const LiturgicalDay& day) {
        const std::string& middle =
            texts.of(day, [use_rcl](const LiturgicalDay& one) { return show_text(one, use_rcl); });
        if (!year_holidays || holidays_year != year) {
            year_holidays = holidays::of_year(year);
            holidays_year = year;
        }
        out << date::date_key(d) << '\t' << middle << '\t' << korean_day::lunar_text_of(d, english) << '\t'
            << korean_day::holiday_names(year_holidays->on(d), english) << '\n';
    });
}

void write_days_lines(Date from, Date to, std::ostream& out) {
    DayTexts texts;
    each_day(from, to, out, [&](Date d, int, const LiturgicalDay& day) {
        out << date::date_key(d) << '\t' << texts.of(day, days_text) << '\n';
    });
}

}  // namespace harnoly::cli
