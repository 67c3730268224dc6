// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/agenda_days.hpp"

#include "core/calendar/easter.hpp"
#include "core/calendar/liturgical.hpp"
#include "core/korean/holidays.hpp"
#include "core/korean/korean_day_text.hpp"
#include "text/lang.hpp"
#include "text/lang_terms.hpp"
#include "text/qt_text.hpp"
#include "text/today.hpp"
#include "ui/window/event_row_text.hpp"

#include <QStringList>

#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

// The church year's and the holidays' tables of the year a day falls in,
// read again only when the stretch crosses into another year.
class YearTables {
public:
    // Loads the dates and the holidays together, so holidays() answers for whichever year was last
    // asked for here. The returned reference points at the cached member, which the next call with
    // another year overwrites.
    const easter::YearDates& dates(int year) {
        // _year starts at 0, which matches none of the tables, so the first call with a real year
        // reads both.
        if (year != _year) {
            _dates = easter::get_year_dates(year);
            _holidays = holidays::of_year(year);
            // Set after both reads, so a throw from either does not mark the new year as loaded.
            _year = year;
        }
        return _dates;
    }
    // Dereferences a null pointer until dates() has run once.
    const holidays::YearHolidays& holidays() const { return *_holidays; }

private:
    int _year = 0;
    easter::YearDates _dates{};
    std::shared_ptr<const holidays::YearHolidays> _holidays;
};

AgendaDay describe(Date d, YearTables& tables, Date today_date) {
    // The call to dates() must come before tables.holidays() below, because it brings the holiday
    // table to the year of `d`.
    const liturgical::LiturgicalDay day = liturgical::get_liturgical_day(d, tables.dates(date::year_of(d)));
    AgendaDay shown{.date = d};
    shown.heading = lang::fmt_date(date::year_of(d), date::month_of(d), date::day_of(d),
                                   date::sunday_first_index(d), d == today_date);
    const QString own = lang::day_name(day);
    QStringList names = lang::observance_texts(day);
    // The day's own name leads the joined text, and the observances follow it in their given
    // order.
    if (!own.isEmpty())
        names.prepend(own);
    shown.name = names.join(u" · "_s);
    shown.holidays =
        qt_text(korean_day::holiday_names(tables.holidays().on(d), lang::is_en(), ", ", own.toStdString()));
    shown.liturgical = QColor::fromString(qt_text(day.liturgical_color().hex));
    shown.colour_name = lang::color_text(day.liturgical_color());
    return shown;
}

// The day on which the events from `first` on reach `max_events`; `last` when
// they never do. The records count a day's events in their index, without
// reading them, so a crowded month costs no more than its counts.
Date stretch_end(Date first, Date last, std::size_t max_events) {
    // SIZE_MAX stands for no limit, so the counts need not be asked for.
    if (max_events == SIZE_MAX)
        return last;
    std::size_t events = 0;
    for (const auto& [key, day] : database::get_day_events(first, last, 0)) {
        // The day that crosses the limit is included whole: with a limit of 2000 and days of 900,
        // 800 and 500 events, the sums are 900, 1700 and 2200, so the stretch ends on the third
        // day. This relies on the days coming in date order.
        events += day.count;
        if (events >= max_events)
            return date::parse_date_key(key).value_or(last);
    }
    return last;
}

}  // namespace

// Settles the end of the stretch first, then collects its events in one pass, and last walks the
// days and the events side by side.
AgendaStretch read_agenda_days(Date first, Date last, std::optional<Date> kept, std::size_t max_events) {
    const Date until = stretch_end(first, last, max_events);
    std::vector<database::EventRecord> events;
    database::for_each_event_between(first, until, [&events](const database::EventRecord& event) {
        events.push_back(event);
        return true;
    });
    AgendaStretch stretch{.days = {}, .until = until};
    YearTables tables;
    const Date today_date = today();
    // `next` is the first event not yet handed to a day. Events must arrive in date order, since
    // one whose key matches no day being visited would hold back all those after it.
    auto next = events.begin();
    for (Date d = first; d <= until; d = date::add_days(d, 1)) {
        const std::string key = date::date_key(d);
        auto end = next;
        while (end != events.end() && end->date_key == key)
            ++end;
        AgendaDay day = describe(d, tables, today_date);
        // An empty `kept` is unequal to every date, so without it no plain day is spared. Skipping
        // leaves `next` alone, as the day had no events to pass over.
        if (next == end && day.name.isEmpty() && day.holidays.isEmpty() && d != kept)
            continue;
        // The records are moved out of the buffer, which is not read again before `next`.
        day.events.assign(std::make_move_iterator(next), std::make_move_iterator(end));
        next = end;
        stretch.days.push_back(std::move(day));
    }
    return stretch;
}

QString spoken_day(const AgendaDay& day) {
    QStringList parts{day.heading};
    for (const QString& part : {day.name, day.holidays})
        if (!part.isEmpty())
            parts.push_back(part);
    parts.push_back(lang::t(u"agenda_colour"_s, {{u"color"_s, day.colour_name}}));
    parts.push_back(day.events.empty()
                        ? lang::t(u"agenda_no_events"_s)
                        : lang::t(u"agenda_event_count"_s, {{u"n"_s, static_cast<int>(day.events.size())}}));
    return parts.join(u", "_s);
}

QString spoken_event(const AgendaDay& day, const database::EventRecord& event) {
    QStringList parts{day.heading};
    if (!day.name.isEmpty())
        parts.push_back(day.name);
    parts.push_back(event_time_text(event));
    parts.push_back(event_title_text(event));
    if (!event.place.empty())
        parts.push_back(event_place_text(event));
    return parts.join(u", "_s);
}

}  // namespace harnoly::ui
