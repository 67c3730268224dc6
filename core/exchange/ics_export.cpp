// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/exchange/ics_export.hpp"

#include "core/calendar/lectionary.hpp"
#include "core/calendar/liturgical.hpp"
#include "core/calendar/reading_text.hpp"
#include "core/exchange/ics_events.hpp"
#include "core/system/system_time_zone.hpp"

#include <libical/ical.h>

#include <array>
#include <memory>

namespace harnoly::ics {
namespace {

using ComponentPtr = std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)>;

icaltimetype all_day(Date d) {
    icaltimetype t = icaltime_null_date();
    t.year = date::year_of(d);
    t.month = date::month_of(d);
    t.day = date::day_of(d);
    return t;
}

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
    const lectionary::ReadingSet* set = lectionary::get_readings(day.lectionary_key(), day.lectionary_year());
    if (!set)
        return text;
    for (const auto& [field, member] : lectionary::kReadingFields) {
        const std::optional<std::string>& reading = set->*member;
        if (!reading)
            continue;
        text += "\n" + std::string(names::reading_label(field, *reading, lang)) + ": " +
                names::reading_text(*reading, lang);
    }
    return text;
}

void add_day(icalcomponent* calendar, const liturgical::LiturgicalDay& day, names::Lang lang,
             bool with_readings, icaltimetype stamp) {
    const std::string uid = compact_date(day.date) + "-" + day.lectionary_key() + "@harnoly";
    const std::string summary = names::day_name(day, lang);
    icalcomponent* event = icalcomponent_new_vevent();
    icalcomponent_add_property(event, icalproperty_new_uid(uid.c_str()));
    icalcomponent_add_property(event, icalproperty_new_dtstamp(stamp));
    icalcomponent_add_property(event, icalproperty_new_dtstart(all_day(day.date)));
    icalcomponent_add_property(event, icalproperty_new_dtend(all_day(date::add_days(day.date, 1))));
    icalcomponent_add_property(event, icalproperty_new_summary(summary.c_str()));
    icalcomponent_add_property(event,
                               icalproperty_new_description(description(day, lang, with_readings).c_str()));
    const std::string category(names::color_text(day.liturgical_color(), lang));
    icalcomponent_add_property(event, icalproperty_new_categories(category.c_str()));
    icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    icalcomponent_add_component(calendar, event);
}

}  // namespace

std::string church_year_calendar(Date from, Date to, names::Lang lang, bool with_readings) {
    return calendar(from, to, lang, Contents{.church_year = true, .readings = with_readings});
}

std::string calendar(Date from, Date to, names::Lang lang, const Contents& contents) {
    ComponentPtr vcalendar(icalcomponent_vanew(ICAL_VCALENDAR_COMPONENT, icalproperty_new_version("2.0"),
                                               icalproperty_new_prodid("-//Veskara Calendar//Harnoly//EN"),
                                               icalproperty_new_calscale("GREGORIAN"), nullptr),
                           &icalcomponent_free);
    const icaltimetype stamp = icaltime_current_time_with_zone(icaltimezone_get_utc_timezone());
    if (!contents.calendar_name.empty()) {
        icalproperty* name = icalproperty_new_x(contents.calendar_name.c_str());
        icalproperty_set_x_name(name, "X-WR-CALNAME");
        icalcomponent_add_property(vcalendar.get(), name);
    }
    if (contents.church_year) {
        easter::YearDates dates = easter::get_year_dates(date::year_of(from));
        for (Date d = from; d <= to; d = date::add_days(d, 1)) {
            if (date::year_of(d) != dates.year)
                dates = easter::get_year_dates(date::year_of(d));
            const liturgical::LiturgicalDay day = liturgical::get_liturgical_day(d, dates);
            if (day.reads_its_own())
                add_day(vcalendar.get(), day, lang, contents.readings, stamp);
        }
    }
    if (contents.events) {
        const std::string zone =
            contents.time_zone.empty() ? time_zone::system_zone_name() : contents.time_zone;
        add_events(vcalendar.get(), from, to, zone, stamp);
    }
    char* text = icalcomponent_as_ical_string_r(vcalendar.get());
    std::string result(text);
    icalmemory_free_buffer(text);
    return result;
}

}  // namespace harnoly::ics
