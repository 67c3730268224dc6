// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/exchange/ics_export.hpp"

#include "core/calendar/lectionary.hpp"
#include "core/calendar/liturgical.hpp"
#include "core/calendar/reading_text.hpp"
#include "core/exchange/ics_events.hpp"
#include "core/exchange/ics_zone.hpp"
#include "core/system/system_time_zone.hpp"

#include <libical/ical.h>

#include <array>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace harnoly::ics {
namespace {

using ComponentPtr = std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)>;

// Starting from the null time leaves the clock fields at zero and the zone unset. With is_date
// set, libical writes a bare date, which no time zone can shift to another day.
icaltimetype all_day(Date d) {
    icaltimetype t = icaltime_null_time();
    t.is_date = 1;
    t.year = date::year_of(d);
    t.month = date::month_of(d);
    t.day = date::day_of(d);
    return t;
}

// Strips the dashes from the date key for the UID in write_day: a key of "2026-04-05" becomes
// "20260405".
std::string compact_date(Date d) {
    std::string key = date::date_key(d);
    std::erase(key, '-');
    return key;
}

std::string description(const liturgical::LiturgicalDay& day, names::Lang lang, bool with_readings) {
    std::string text = std::string(names::label_text("season", lang)) + ": " + names::season_text(day, lang) +
                       "\n" + std::string(names::label_text("color", lang)) + ": " +
                       std::string(names::color_text(day.liturgical_color(), lang));
    for (const std::string& observance : names::observance_texts(day, lang))
        text += "\n✦ " + observance;
    if (!with_readings)
        return text;
    // A day without a reading set keeps the text built so far, the same as an export without
    // readings.
    const lectionary::ReadingSet* set = lectionary::get_readings(day.lectionary_key(), day.lectionary_year());
    if (!set)
        return text;
    // Each entry pairs a field name with a pointer to the ReadingSet member holding it, so the
    // table's order is also the order of the lines.
    for (const auto& [field, member] : lectionary::kReadingFields) {
        const std::optional<std::string>& reading = set->*member;
        if (!reading)
            continue;
        text += "\n" + std::string(names::reading_label(field, *reading, lang)) + ": " +
                names::reading_text(*reading, lang);
    }
    return text;
}

void write_day(std::ostream& out, const liturgical::LiturgicalDay& day, names::Lang lang, bool with_readings,
               icaltimetype stamp, ExportReport& report) {
    // Neither the language nor the readings enter the UID, so exports of one day in two languages
    // carry the same UID. Changing this form would make importers see new events instead of
    // updates.
    const std::string uid = compact_date(day.date) + "-" + day.lectionary_key() + "@harnoly";
    const std::string summary = names::day_name(day, lang);
    // Properties added below belong to the component, so freeing it on return frees them too.
    const ComponentPtr event(icalcomponent_new_vevent(), &icalcomponent_free);
    icalcomponent_add_property(event.get(), icalproperty_new_uid(uid.c_str()));
    icalcomponent_add_property(event.get(), icalproperty_new_dtstamp(stamp));
    icalcomponent_add_property(event.get(), icalproperty_new_dtstart(all_day(day.date)));
    // DTEND is exclusive: a feast on 5 April has DTEND 6 April.
    icalcomponent_add_property(event.get(), icalproperty_new_dtend(all_day(date::add_days(day.date, 1))));
    add_text(event.get(), ICAL_SUMMARY_PROPERTY, summary, uid, report);
    add_text(event.get(), ICAL_DESCRIPTION_PROPERTY, description(day, lang, with_readings), uid, report);
    const std::string category(names::color_text(day.liturgical_color(), lang));
    icalcomponent_add_property(event.get(), icalproperty_new_categories(category.c_str()));
    // Transparent events do not mark their day as busy.
    icalcomponent_add_property(event.get(), icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    write_component(out, event.get());
}

void write_church_year(std::ostream& out, Date from, Date to, names::Lang lang, bool with_readings,
                       icaltimetype stamp, ExportReport& report) {
    // The year's dates are worked out once and renewed only when the loop enters another calendar
    // year: 30 December to 2 January needs two calls. When `from` is after `to`, no day is
    // written.
    easter::YearDates dates = easter::get_year_dates(date::year_of(from));
    for (Date d = from; d <= to; d = date::add_days(d, 1)) {
        if (date::year_of(d) != dates.year)
            dates = easter::get_year_dates(date::year_of(d));
        const liturgical::LiturgicalDay day = liturgical::get_liturgical_day(d, dates);
        if (day.reads_its_own())
            write_day(out, day, lang, with_readings, stamp, report);
    }
}

}  // namespace

// `events` keeps its default of false here, so the records store need not be set up for this call.
std::string church_year_calendar(Date from, Date to, names::Lang lang, bool with_readings) {
    return calendar(from, to, lang, Contents{.church_year = true, .readings = with_readings});
}

ExportReport write_calendar(std::ostream& out, Date from, Date to, names::Lang lang,
                            const Contents& contents) {
    ExportReport report;
    // One stamp is taken for the whole file, so its components share the same DTSTAMP.
    const icaltimetype stamp = icaltime_current_time_with_zone(icaltimezone_get_utc_timezone());
    out << calendar_opening(contents.calendar_name);
    // The events are read before anything is written, so that a failing store writes no half file.
    std::optional<database::StoredEvents> stored;
    icaltimezone* zone = nullptr;
    if (contents.events) {
        stored = database::get_stored_events(from, to);
        zone = named_zone(contents.time_zone.empty() ? time_zone::system_zone_name() : contents.time_zone);
        // A VTIMEZONE is written only if something refers to it: floating times have no zone, UTC
        // times need no definition, and all-day events are bare dates.
        if (zone && !is_utc(zone) && any_timed(*stored))
            write_component(out, icaltimezone_get_component(zone));
    }
    if (contents.church_year)
        write_church_year(out, from, to, lang, contents.readings, stamp, report);
    if (stored)
        write_events(out, *stored, zone, stamp, report);
    out << kCalendarEnd;
    // A stream's failure state persists, so this one check also covers the failed writes before
    // it.
    if (!out)
        throw std::runtime_error("iCalendar export: the output could not be written");
    return report;
}

// The report is dropped here; a caller that must know what was left out calls write_calendar
// itself.
std::string calendar(Date from, Date to, names::Lang lang, const Contents& contents) {
    std::ostringstream out;
    write_calendar(out, from, to, lang, contents);
    return std::move(out).str();
}

}  // namespace harnoly::ics
