// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/exchange/ics_events.hpp"

#include "core/exchange/ics_alarms.hpp"
#include "core/exchange/ics_zone.hpp"
#include "core/records/events.hpp"
#include "core/records/rule_text.hpp"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace harnoly::ics {
namespace {

using database::EventRecord;
using ComponentPtr = std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)>;

// Throws on an unreadable date key, which ends the export, as an event cannot be written without
// its start.
Date date_of(const EventRecord& event) {
    const std::optional<Date> d = date::parse_date_key(event.date_key);
    if (!d)
        throw std::runtime_error("iCalendar export: event " + std::to_string(event.id) +
                                 " has no valid date");
    return *d;
}

std::string where_of(const EventRecord& event) {
    return "event " + std::to_string(event.id) + " on " + event.date_key;
}

// Starting from the null time leaves the clock fields at zero and the zone unset; is_date makes
// libical write the date alone.
icaltimetype date_value(Date d) {
    icaltimetype t = icaltime_null_time();
    t.is_date = 1;
    t.year = date::year_of(d);
    t.month = date::month_of(d);
    t.day = date::day_of(d);
    return t;
}

// `d` at `time` ("HH:MM", seconds 00) in `zone` (floating when null), or the
// date alone when `time` is empty. A time edited by hand into something else
// is refused.
icaltimetype moment(Date d, const std::string& time, icaltimezone* zone, const EventRecord& event) {
    icaltimetype t = date_value(d);
    if (time.empty())
        return t;
    const auto digit = [&](std::size_t i) { return time[i] >= '0' && time[i] <= '9'; };
    // The order of the tests matters: the size first, so that no index runs past the end, and the
    // digits before stoi, so that it cannot throw. "24:00" is refused by the hour limit.
    if (time.size() != 5 || time[2] != ':' || !digit(0) || !digit(1) || !digit(3) || !digit(4) ||
        std::stoi(time.substr(0, 2)) > 23 || std::stoi(time.substr(3, 2)) > 59) {
        throw std::runtime_error("iCalendar export: " + where_of(event) + " has the time '" + time +
                                 "', not HH:MM");
    }
    t.is_date = 0;
    t.hour = std::stoi(time.substr(0, 2));
    t.minute = std::stoi(time.substr(3, 2));
    t.second = 0;
    if (!zone)
        return t;
    if (is_utc(zone)) {
        t.zone = zone;
        return t;
    }
    // Attaches the zone without shifting the clock: 09:00 stays 09:00.
    return icaltime_set_timezone(&t, zone);
}

// DTEND: the day after the last for all-day events; the end time on the last
// day; the start of the day after a last day without an end time.
std::optional<icaltimetype> end_of(const EventRecord& event, Date d, icaltimezone* zone) {
    const std::optional<Date> end_date =
        event.end_date.empty() ? std::nullopt : date::parse_date_key(event.end_date);
    // A missing, unreadable or earlier end date counts as the start date, so `last` never lies
    // before `d`.
    const Date last = end_date && *end_date > d ? *end_date : d;
    // DTEND is exclusive in iCalendar: an all-day event from 3 to 5 May ends on 6 May.
    if (event.start_time.empty())
        return moment(date::add_days(last, 1), "", zone, event);
    if (!event.end_time.empty())
        return moment(last, event.end_time, zone, event);
    // A timed event from 3 to 5 May without an end time runs to 00:00 on 6 May.
    if (last > d)
        return moment(date::add_days(last, 1), "00:00", zone, event);
    // A timed event within one day and without an end time gets no DTEND.
    return std::nullopt;
}

// `property` holding `t`, with the TZID of its zone (libical adds none to
// EXDATE and RECURRENCE-ID by itself).
icalproperty* zoned(icalproperty* property, const icaltimetype& t) {
    // Dates and floating times have no zone to name, and UTC is marked by the value's own Z. The
    // const_cast is there because libical's getter takes a non-const pointer.
    if (t.zone && !t.is_date && !icaltime_is_utc(t)) {
        icalproperty_add_parameter(
            property, icalparameter_new_tzid(icaltimezone_get_tzid(const_cast<icaltimezone*>(t.zone))));
    }
    return property;
}

// The fallback is built from the record's id, so repeated exports give the same event the same
// UID.
std::string uid_text(const EventRecord& event) {
    return event.uid.empty() ? "event-" + std::to_string(event.id) + "@harnoly" : event.uid;
}

// The event's VEVENT under `uid`; freed should anything below throw.
ComponentPtr event_component(const EventRecord& event, const std::string& uid, icaltimezone* zone,
                             icaltimetype stamp, ExportReport& report) {
    // `uid` is passed in, not taken from the event, because a changed occurrence must carry its
    // series' UID. Each property added belongs to the component, so freeing that frees them all.
    ComponentPtr owned(icalcomponent_new_vevent(), &icalcomponent_free);
    icalcomponent* component = owned.get();
    icalcomponent_add_property(component, icalproperty_new_uid(uid.c_str()));
    icalcomponent_add_property(component, icalproperty_new_dtstamp(stamp));
    const Date d = date_of(event);
    icalcomponent_set_dtstart(component, moment(d, event.start_time, zone, event));
    if (const std::optional<icaltimetype> end = end_of(event, d, zone))
        icalcomponent_set_dtend(component, *end);
    const std::string where = where_of(event);
    add_text(component, ICAL_SUMMARY_PROPERTY, event.title, where, report);
    if (!event.place.empty())
        add_text(component, ICAL_LOCATION_PROPERTY, event.place, where, report);
    if (!event.details.empty())
        add_text(component, ICAL_DESCRIPTION_PROPERTY, event.details, where, report);
    if (!event.color.empty()) {
        // icalproperty_new_x sets only the value; the name has to follow separately.
        icalproperty* color = icalproperty_new_x(event.color.c_str());
        icalproperty_set_x_name(color, std::string(kColorProperty).c_str());
        icalcomponent_add_property(component, color);
    }
    add_alarms(component, event.alerts);
    return owned;
}

// The series' rule as `text` writes it, its UNTIL in UTC when its times have a zone and a date
// when it has no time.
icalproperty* rule_property(const std::string& text, const EventRecord& series, icaltimezone* zone) {
    icalrecurrencetype rule = icalrecurrencetype_from_string(text.c_str());
    // iCalendar wants UNTIL to be of the same kind as DTSTART, a date or a time; a null UNTIL
    // means the rule has none and passes through untouched.
    if (!icaltime_is_null_time(rule.until)) {
        icaltimetype until = rule.until;
        if (series.start_time.empty()) {
            until.is_date = 1;
            until.hour = until.minute = until.second = 0;
            until.zone = nullptr;
        } else {
            // A date alone is stretched to the day's last second. Read as midnight, it would cut
            // off an occurrence at 10:00 on that last day.
            if (until.is_date) {
                until.is_date = 0;
                until.hour = 23;
                until.minute = until.second = 59;
            }
            if (zone && !icaltime_is_utc(until)) {
                // The zone is attached before the conversion, so the clock reading is taken as
                // local: 23:59:59 in a zone nine hours ahead becomes 14:59:59 UTC. Without a zone,
                // UNTIL stays floating like the start.
                until = is_utc(zone) ? until : icaltime_set_timezone(&until, zone);
                until = icaltime_convert_to_zone(until, icaltimezone_get_utc_timezone());
            }
        }
        rule.until = until;
    }
    return icalproperty_new_rrule(rule);
}

// Writes the series first, then one more VEVENT for each changed occurrence, tied to it by the
// shared UID and a RECURRENCE-ID.
void write_series(std::ostream& out, const database::StoredSeries& stored, icaltimezone* zone,
                  icaltimetype stamp, ExportReport& report) {
    const EventRecord& series = stored.series;
    const std::string uid = uid_text(series);
    ComponentPtr owned = event_component(series, uid, zone, stamp, report);
    icalcomponent* component = owned.get();
    // The start goes out as an RDATE when the rule passes it by, so readers
    // that follow only the rule list the same dates.
    const Date start = date_of(series);
    const recurrence::WrittenRule written = recurrence::written_rule(series.rule, start, series.start_time);
    if (!written.rule.empty())
        icalcomponent_add_property(component, rule_property(written.rule, series, zone));
    if (written.start_as_rdate) {
        icaldatetimeperiodtype rdate{};
        rdate.time = moment(start, series.start_time, zone, series);
        // An RDATE can hold a time or a period; the null period selects the time.
        rdate.period = icalperiodtype_null_period();
        icalcomponent_add_property(component, zoned(icalproperty_new_rdate(rdate), rdate.time));
    }
    for (const std::string& key : stored.skipped) {
        if (const std::optional<Date> d = date::parse_date_key(key)) {
            // Readers drop an occurrence only when EXDATE equals its start, so the skipped date
            // takes the series' time and zone: in a 09:00 series, 10 May goes out as 10 May 09:00.
            const icaltimetype t = moment(*d, series.start_time, zone, series);
            icalcomponent_add_property(component, zoned(icalproperty_new_exdate(t), t));
        }
    }
    write_component(out, component);
    for (const EventRecord& changed : stored.changed) {
        const std::optional<Date> original = date::parse_date_key(changed.original_date);
        // Without a readable original date there is nothing to tie the change to, so it is passed
        // over.
        if (!original)
            continue;
        ComponentPtr occurrence = event_component(changed, uid, zone, stamp, report);
        // Uses the series' start time, not the changed one: an occurrence moved from 09:00 to
        // 11:00 is still identified by 09:00, while its own DTSTART says 11:00.
        const icaltimetype t = moment(*original, series.start_time, zone, series);
        icalcomponent_add_property(occurrence.get(), zoned(icalproperty_new_recurrenceid(t), t));
        write_component(out, occurrence.get());
    }
}

}  // namespace

// Changed occurrences are looked at too, since one may have a time even when its series is
// all-day.
bool any_timed(const database::StoredEvents& stored) {
    const auto timed = [](const EventRecord& event) { return !event.start_time.empty(); };
    for (const EventRecord& event : stored.singles) {
        if (timed(event))
            return true;
    }
    for (const database::StoredSeries& series : stored.series) {
        if (timed(series.series) || std::any_of(series.changed.begin(), series.changed.end(), timed))
            return true;
    }
    return false;
}

// Single events go out before the series, and all share one `stamp` as their DTSTAMP. A component
// is freed after it is written, so the whole calendar is never held as one tree here.
void write_events(std::ostream& out, const database::StoredEvents& stored, icaltimezone* zone,
                  icaltimetype stamp, ExportReport& report) {
    for (const EventRecord& event : stored.singles) {
        const ComponentPtr component = event_component(event, uid_text(event), zone, stamp, report);
        write_component(out, component.get());
    }
    for (const database::StoredSeries& series : stored.series)
        write_series(out, series, zone, stamp, report);
}

}  // namespace harnoly::ics
