// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/exchange/ics_events.hpp"

#include "core/records/events.hpp"
#include "core/records/rule_text.hpp"

#include <memory>
#include <stdexcept>

namespace harnoly::ics {
namespace {

using database::EventRecord;
using ComponentPtr = std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)>;

Date date_of(const EventRecord& event) {
    const std::optional<Date> d = date::parse_date_key(event.date_key);
    if (!d)
        throw std::runtime_error("iCalendar export: event " + std::to_string(event.id) +
                                 " has no valid date");
    return *d;
}

// `d` at `time` ("HH:MM") in `zone` (floating when null), or the date alone
// when `time` is empty. A time edited by hand into something else is refused.
icaltimetype moment(Date d, const std::string& time, icaltimezone* zone, const EventRecord& event) {
    icaltimetype t = icaltime_null_date();
    t.year = date::year_of(d);
    t.month = date::month_of(d);
    t.day = date::day_of(d);
    if (time.empty())
        return t;
    const auto digit = [&](std::size_t i) { return time[i] >= '0' && time[i] <= '9'; };
    if (time.size() != 5 || time[2] != ':' || !digit(0) || !digit(1) || !digit(3) || !digit(4) ||
        std::stoi(time.substr(0, 2)) > 23 || std::stoi(time.substr(3, 2)) > 59) {
        throw std::runtime_error("iCalendar export: event " + std::to_string(event.id) + " on " +
                                 event.date_key + " has the time '" + time + "', not HH:MM");
    }
    t.is_date = 0;
    t.hour = std::stoi(time.substr(0, 2));
    t.minute = std::stoi(time.substr(3, 2));
    return zone ? icaltime_set_timezone(&t, zone) : t;
}

std::string uid_of(std::int64_t id) { return "event-" + std::to_string(id) + "@harnoly"; }

// The event's VEVENT; freed should anything below throw.
ComponentPtr event_component(const EventRecord& event, std::int64_t uid_id, icaltimezone* zone,
                             icaltimetype stamp) {
    ComponentPtr owned(icalcomponent_new_vevent(), &icalcomponent_free);
    icalcomponent* component = owned.get();
    icalcomponent_add_property(component, icalproperty_new_uid(uid_of(uid_id).c_str()));
    icalcomponent_add_property(component, icalproperty_new_dtstamp(stamp));
    const Date d = date_of(event);
    icalcomponent_set_dtstart(component, moment(d, event.start_time, zone, event));
    if (event.start_time.empty()) {
        icalcomponent_set_dtend(component, moment(date::add_days(d, 1), "", zone, event));
    } else if (!event.end_time.empty()) {
        icalcomponent_set_dtend(component, moment(d, event.end_time, zone, event));
    }
    icalcomponent_add_property(component, icalproperty_new_summary(event.title.c_str()));
    if (!event.place.empty())
        icalcomponent_add_property(component, icalproperty_new_location(event.place.c_str()));
    if (!event.details.empty()) {
        icalcomponent_add_property(component, icalproperty_new_description(event.details.c_str()));
    }
    return owned;
}

void add_series(icalcomponent* calendar, const database::StoredSeries& stored, icaltimezone* zone,
                icaltimetype stamp) {
    const EventRecord& series = stored.series;
    ComponentPtr owned = event_component(series, series.id, zone, stamp);
    icalcomponent* component = owned.get();
    const Date start = date_of(series);
    const recurrence::WrittenRule written = recurrence::written_rule(series.rule, start, series.start_time);
    if (!written.rule.empty()) {
        icalcomponent_add_property(
            component, icalproperty_new_rrule(icalrecurrencetype_from_string(written.rule.c_str())));
    }
    if (written.start_as_rdate) {
        icaldatetimeperiodtype rdate{};
        rdate.time = moment(start, series.start_time, zone, series);
        rdate.period = icalperiodtype_null_period();
        icalcomponent_add_property(component, icalproperty_new_rdate(rdate));
    }
    for (const std::string& key : stored.skipped) {
        if (const std::optional<Date> d = date::parse_date_key(key)) {
            icalcomponent_add_property(component,
                                       icalproperty_new_exdate(moment(*d, series.start_time, zone, series)));
        }
    }
    icalcomponent_add_component(calendar, owned.release());
    for (const EventRecord& changed : stored.changed) {
        const std::optional<Date> original = date::parse_date_key(changed.original_date);
        if (!original)
            continue;
        ComponentPtr occurrence = event_component(changed, series.id, zone, stamp);
        icalcomponent_set_recurrenceid(occurrence.get(), moment(*original, series.start_time, zone, series));
        icalcomponent_add_component(calendar, occurrence.release());
    }
}

bool any_timed(const database::StoredEvents& stored) {
    for (const EventRecord& event : stored.singles) {
        if (!event.start_time.empty())
            return true;
    }
    for (const database::StoredSeries& series : stored.series) {
        if (!series.series.start_time.empty())
            return true;
        for (const EventRecord& event : series.changed) {
            if (!event.start_time.empty())
                return true;
        }
    }
    return false;
}

}  // namespace

void add_events(icalcomponent* calendar, Date from, Date to, const std::string& zone_name,
                icaltimetype stamp) {
    const database::StoredEvents stored = database::get_stored_events(from, to);
    icaltimezone* zone = zone_name.empty() ? nullptr : icaltimezone_get_builtin_timezone(zone_name.c_str());
    if (zone && any_timed(stored)) {
        icalcomponent_add_component(calendar, icalcomponent_new_clone(icaltimezone_get_component(zone)));
    }
    for (const EventRecord& event : stored.singles) {
        icalcomponent_add_component(calendar, event_component(event, event.id, zone, stamp).release());
    }
    for (const database::StoredSeries& series : stored.series)
        add_series(calendar, series, zone, stamp);
}

}  // namespace harnoly::ics
