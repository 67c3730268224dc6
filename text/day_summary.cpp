// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "text/day_summary.hpp"

#include "core/calendar/lectionary.hpp"
#include "core/calendar/liturgical.hpp"
#include "core/calendar/reading_text.hpp"
#include "text/lang.hpp"
#include "text/lang_terms.hpp"
#include "text/qt_text.hpp"
#include "text/readings_availability.hpp"
#include "text/today.hpp"

#include <optional>
#include <string>

namespace harnoly::ui {
namespace {

// Builds the text the day panel shows. The overload that takes a date classifies it, passes the
// classified day to the other overload and then adds the heading. That other overload fills names,
// season and colour, and calls fill_readings only when the RCL is followed; otherwise the reading
// fields keep their defaults.
QString reading_or_dash(const std::optional<std::string>& reading) {
    return reading ? lang::reading_text(*reading) : QStringLiteral("-");
}

void fill_readings(DaySummary& summary, const liturgical::LiturgicalDay& day) {
    // The view points at the one char inside `day`, which has no terminating null, hence the
    // explicit length of 1.
    const lectionary::ReadingSet* entry =
        available_readings(day.lectionary_key(), std::string_view(&day.year_letter, 1));
    // No entry and an entry without readings are handled alike, and only the notice differs.
    // Returning here leaves title_repeats_name false and first_reading_key at "ot".
    if (!entry || entry->empty()) {
        summary.lect_title = lang::t(readings_unavailable() ? QStringLiteral("readings_unavailable")
                                                            : QStringLiteral("no_lect"));
        summary.ot = summary.psalm = summary.epistle = summary.gospel = QStringLiteral("-");
        return;
    }
    summary.lect_title =
        lang::readings_title(day.readings, entry->title ? qt_text(*entry->title) : QString());
    summary.ot = reading_or_dash(entry->ot);
    summary.psalm = reading_or_dash(entry->psalm);
    summary.epistle = reading_or_dash(entry->epistle);
    summary.gospel = reading_or_dash(entry->gospel);
    // A notice (no readings, unavailable) always shows; so do a Proper's title and another day's.
    const bool named_by_readings = day.special ? day.special == day.readings : day.is_sunday;
    // A plain Sunday whose readings are a Proper gives true && false, so its title is still shown;
    // a feast reading its own set gives true.
    summary.title_repeats_name = named_by_readings && day.readings.kind != liturgical::NameKind::proper;
    summary.first_reading_key = qt_text(names::first_reading_field(entry->ot.value_or(std::string())));
}

}  // namespace

DaySummary summarize_day(Date d, bool use_rcl) {
    DaySummary summary = summarize_day(liturgical::get_liturgical_day(d), use_rcl);
    summary.heading = lang::fmt_date(date::year_of(d), date::month_of(d), date::day_of(d),
                                     date::sunday_first_index(d), d == today());
    return summary;
}

DaySummary summarize_day(const liturgical::LiturgicalDay& day, bool use_rcl) {
    DaySummary summary;
    summary.season = lang::season_text(day);
    summary.color_hex = qt_text(day.liturgical_color().hex);
    summary.color_name = lang::color_text(day.liturgical_color());
    summary.special = lang::day_name(day);
    summary.observances = lang::observance_texts(day);
    summary.year_letter = QChar::fromLatin1(day.year_letter);
    summary.lectionary_key = QString::fromStdString(day.lectionary_key());
    if (use_rcl)
        fill_readings(summary, day);
    return summary;
}

}  // namespace harnoly::ui
