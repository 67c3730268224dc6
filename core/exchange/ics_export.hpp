// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The church year and the congregation's events as iCalendar (RFC 5545),
// written by libical.
#pragma once

#include "core/calendar/date.hpp"
#include "core/calendar/day_names.hpp"
#include "core/exchange/ics_write.hpp"

#include "core/records/events.hpp"

#include <iosfwd>
#include <string>
#include <vector>

namespace harnoly::ics {

// The Sundays and feasts with readings of their own from `from` to `to`, as
// all-day events: summary the day's name, description its season, colour and
// readings, category its colour, and a UID made of the date and the day's
// lectionary key, so that a second import updates the first.
std::string church_year_calendar(Date from, Date to, names::Lang lang, bool with_readings);

// What a calendar file holds.
struct Contents {
    bool church_year = true;
    bool readings = true;  // the Sundays' readings in their descriptions
    // The records store's events (see add_events); the store must be set up.
    bool events = false;
    // The IANA zone of the events' times ("Asia/Seoul"); empty: the system's.
    std::string time_zone{};
    // X-WR-CALNAME, the name calendar programs list it under (the church's); none when empty.
    std::string calendar_name{};
};

// Writes the days and events `contents` asks for from `from` to `to` to
// `out`, in that order, one component at a time; says what it had to drop.
// Throws std::runtime_error for a store or stream that fails.
ExportReport write_calendar(std::ostream& out, Date from, Date to, names::Lang lang,
                            const Contents& contents);

// As write_calendar, into a string.
std::string calendar(Date from, Date to, names::Lang lang, const Contents& contents);

// One resource of a calendar collection: a calendar file of its own holding
// one UID's events.
struct CalendarResource {
    std::string uid;
    std::string ics;
};

// Each Sunday and feast of [from, to], written as church_year_calendar
// writes it, as a resource of its own under the same UID.
std::vector<CalendarResource> church_year_resources(Date from, Date to, names::Lang lang, bool with_readings);

// `stored` (meant to be one event, or one series with its changed
// occurrences) as one calendar file, with the VTIMEZONE of `time_zone` (an
// Olson name; empty: the system's) when any of it has a time of day.
std::string events_resource(const database::StoredEvents& stored, const std::string& time_zone,
                            ExportReport& report);

}  // namespace harnoly::ics
