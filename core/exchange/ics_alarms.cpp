// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/exchange/ics_alarms.hpp"

#include "core/records/event_alerts.hpp"

#include <algorithm>
#include <cstdio>
#include <string>
#include <variant>

namespace harnoly::ics {
namespace {

using database::LocalMinute;

// Seconds of `d`, counted wide: a file may name any number of weeks.
long long seconds_of(const icaldurationtype& d) {
    // Widening weeks carries the whole day and hour chain into 64 bits, and the minutes need their
    // own cast because they form a separate term. One week, two days and three hours give ((7 + 2)
    // * 24 + 3) * 3600 = 788400.
    const long long seconds = ((static_cast<long long>(d.weeks) * 7 + d.days) * 24 + d.hours) * 3600LL +
                              static_cast<long long>(d.minutes) * 60 + d.seconds;
    // The fields hold magnitudes and the sign sits apart in is_neg, so a trigger of -PT15M comes
    // back as -900.
    return d.is_neg ? -seconds : seconds;
}

// Whole minutes before, a part of a minute counted as a whole one earlier.
long long minutes_before(long long seconds_before) {
    // Both branches round towards the earlier minute. 90 seconds before gives (90 + 59) / 60 = 2,
    // while 90 seconds after arrives as -90 and gives -1, one minute after the start.
    return seconds_before >= 0 ? (seconds_before + 59) / 60 : -((-seconds_before) / 60);
}

// A trigger without a RELATED parameter counts from the start, which is the iCalendar default.
bool related_to_end(icalproperty* trigger) {
    icalparameter* related = icalproperty_get_first_parameter(trigger, ICAL_RELATED_PARAMETER);
    return related && icalparameter_get_related(related) == ICAL_RELATED_END;
}

// The trigger's moment on the records' wall clock; no value when it cannot be read.
std::optional<LocalMinute> moment_of(icaltimetype t, const AlarmFrame& frame) {
    if (icaltime_is_null_time(t) || !icaltime_is_valid_time(t) || t.year < 1 || t.year > 9999)
        return std::nullopt;
    // Only a UTC moment is shifted; any other keeps the clock reading written in the file. This
    // has to come before the date is taken, since the shift can cross midnight: 20:00 UTC is 05:00
    // on the next day in a zone nine hours ahead.
    if (frame.zone && icaltime_is_utc(t)) {
        t = icaltime_convert_to_zone(t, frame.zone);
        t.zone = nullptr;
    }
    // Room for "HH:MM" and its terminator; snprintf cuts off anything longer.
    char time[6];
    std::snprintf(time, sizeof time, "%02d:%02d", t.hour, t.minute);
    return database::minute_of(
        date::make(t.year, static_cast<unsigned>(t.month), static_cast<unsigned>(t.day)),
        t.is_date ? "" : time);
}

// Minutes before the start, or why the alarm is not kept.
std::variant<long long, std::string> alert_of(icalcomponent* alarm, const AlarmFrame& frame) {
    // The string alternative is the reason read_alarms puts between the brackets of its "VALARM
    // (...)" count. ACTION is judged before TRIGGER, so an EMAIL alarm with no trigger is counted
    // as EMAIL.
    icalproperty* action_property = icalcomponent_get_first_property(alarm, ICAL_ACTION_PROPERTY);
    if (!action_property)
        return std::string("no ACTION");
    switch (icalproperty_get_action(action_property)) {
        case ICAL_ACTION_DISPLAY:
        case ICAL_ACTION_AUDIO:
            break;
        case ICAL_ACTION_EMAIL:
            return std::string("EMAIL");
        case ICAL_ACTION_PROCEDURE:
            return std::string("PROCEDURE");
        default:  // the file's own word is not repeated: it may be anything
            return std::string("other ACTION");
    }
    icalproperty* trigger = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
    if (!trigger)
        return std::string("no TRIGGER");
    const icaltriggertype value = icalproperty_get_trigger(trigger);
    // A trigger holds either a moment or a duration, and a null time means that the duration is
    // the one to use.
    if (!icaltime_is_null_time(value.time)) {
        const std::optional<LocalMinute> at = moment_of(value.time, frame);
        if (!at)
            return std::string("unreadable TRIGGER");
        return (frame.start - *at).count();
    }
    // A trigger's duration is negative before the start, an alert's minutes are positive, hence
    // the minus sign: -900 seconds become 15.
    const long long before = minutes_before(-seconds_of(value.duration));
    // For an event of 60 minutes, a trigger 15 minutes before its end becomes 15 - 60 = -45, an
    // alert 45 minutes after the start.
    return related_to_end(trigger) ? before - (frame.end - frame.start).count() : before;
}

}  // namespace

void add_alarms(icalcomponent* event, const std::vector<int>& alerts) {
    for (const int minutes : database::sorted_alerts(alerts)) {
        // Once added, the alarm belongs to `event` and is freed with it.
        icalcomponent* alarm = icalcomponent_new_valarm();
        icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
        icaltriggertype trigger{};
        trigger.time = icaltime_null_time();
        // The sign turns round again here: an alert of 15 is written as -900 seconds, and the null
        // time above makes libical write this duration.
        trigger.duration = icaldurationtype_from_int(-minutes * 60);
        icalcomponent_add_property(alarm, icalproperty_new_trigger(trigger));
        icalcomponent_add_property(alarm, icalproperty_new_description("Reminder"));
        icalcomponent_add_component(event, alarm);
    }
}

AlarmsRead read_alarms(icalcomponent* event, const AlarmFrame& frame) {
    AlarmsRead read;
    std::vector<int> alerts;
    // The iteration's position is kept inside `event`, so nothing in the loop may start another
    // walk over its components; alert_of looks only at the alarm's own properties.
    for (icalcomponent* alarm = icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT); alarm;
         alarm = icalcomponent_get_next_component(event, ICAL_VALARM_COMPONENT)) {
        const std::variant<long long, std::string> alert = alert_of(alarm, frame);
        if (const std::string* why = std::get_if<std::string>(&alert)) {
            ++read.not_kept["VALARM (" + *why + ")"];
        } else if (const long long minutes = std::get<long long>(alert);
                   !database::alert_in_bounds(minutes)) {
            ++read.not_kept["VALARM (trigger out of range)"];
        } else if (std::find(alerts.begin(), alerts.end(), minutes) != alerts.end()) {
            continue;  // a sound and a banner at the same minute are one alert here
        } else if (alerts.size() >= database::kMaxAlerts) {
            // Tested after the duplicate check, so a repeat of a kept minute isn't counted as lost
            // when the list is full. The alarms kept are the first in file order; sorting comes
            // only at the end.
            ++read.not_kept["VALARM (beyond " + std::to_string(database::kMaxAlerts) + ")"];
        } else {
            // The narrowing to int relies on the bounds check above.
            alerts.push_back(static_cast<int>(minutes));
        }
    }
    read.alerts = database::sorted_alerts(std::move(alerts));
    return read;
}

}  // namespace harnoly::ics
