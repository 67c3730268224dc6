// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Church events of the records store. A single event sits on one date; a
// series repeats by an RFC 5545 rule from its date; one date of a series can
// be skipped, or changed, which makes the changed occurrence a single event of
// its own, linked to its series and the date it replaces. Queries expand the
// series, so every occurrence comes back as an event on its own date.
#pragma once

#include "core/calendar/date.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace harnoly::database {

inline constexpr std::string_view kDefaultEventColor = "#1565C0";

// What the user fills in for an event.
struct EventFields {
    // (Every member has an initializer, so designated initializers may name a few.)
    std::string title{};
    std::string color = std::string(kDefaultEventColor);
    // "HH:MM", 24-hour; an event without a start time lasts all day. An end
    // time needs a start time and lies not before it.
    std::string start_time{};
    std::string end_time{};
    std::string place{};
    std::string details{};
    // RRULE text (recurrence::build_rule writes it); empty for a single event.
    std::string rule{};
    // The last day the event covers, "YYYY-MM-DD" after its date (at most
    // kMaxSpanDays after it); empty for an event within its own day. A
    // series' occurrences each cover as many days as its first.
    std::string end_date{};
    // The event's UID in calendar files; empty gives a new UUID. Only add_event
    // takes it (an import names one): edits keep the stored UID, and a changed
    // occurrence shares its series'.
    std::string uid{};
    // Minutes before the start at which to remind (event_alerts.hpp); empty
    // for none.
    std::vector<int> alerts{};
};

// How many days after its date an event may end.
inline constexpr int kMaxSpanDays = 366;

// One event on one date, as the calendar shows it.
struct EventRecord {
    // The date shown: an occurrence's own date for a series.
    std::string date_key;
    // The stored event: for an occurrence of a series, the series.
    std::int64_t id = 0;
    std::string title;
    std::string color;
    std::string start_time;
    std::string end_time;
    std::string place;
    std::string details;
    std::string rule;
    // The series an occurrence or a changed occurrence belongs to; 0 for a
    // single event.
    std::int64_t series_id = 0;
    // For a changed occurrence, the series date it replaces.
    std::string original_date;
    // Why libical refused the rule of a series edited by hand: the series is
    // then shown once, on its own date.
    std::string rule_error;
    std::string uid;
    // The last day the event (or this occurrence) covers; empty for one day.
    std::string end_date;
    // The day the shown event or occurrence begins: date_key, unless an event
    // of several days is shown on a later day it covers.
    std::string start_date;
    // Minutes before the start, largest first (event_alerts.hpp).
    std::vector<int> alerts;
    // For a conflict copy (this machine's version of a shared event kept
    // beside the server's): the shared event's UID and the fields that
    // clashed ("SUMMARY, LOCATION"); empty for every other event. Conflict
    // copies never leave the machine.
    std::string conflict_of;
    std::string conflict_fields;

    friend bool operator==(const EventRecord&, const EventRecord&) = default;
};

// Fields refused before anything is written: a blank title, a time that is
// not "HH:MM", an end before the start, a rule libical refuses.
struct InvalidEvent : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Returns the new event's id.
std::int64_t add_event(Date d, const EventFields& fields);
std::int64_t add_event(Date d, std::string_view title, std::string_view color = kDefaultEventColor);

// The stored event (a series as stored: date_key is its first date); no value
// when no event has that id.
std::optional<EventRecord> get_event(std::int64_t event_id);

// The single event or series whose UID is `uid` (not a changed occurrence).
std::optional<EventRecord> find_event_by_uid(std::string_view uid);

// The id of every single event and series by its UID (the first, should a
// file edited by hand give two the same one).
std::map<std::string, std::int64_t> get_event_ids_by_uid();

// Replaces a single event's date and fields, or a whole series' (its skipped
// and changed dates stay). Throws when no event has that id.
void update_event(std::int64_t event_id, Date d, const EventFields& fields);

// Deletes a single event, or a whole series with its skipped and changed
// dates. Does nothing when no event has that id.
void delete_event(std::int64_t event_id);

// "This one only": the series skips `occurrence`. Throws when the series does
// not fall on that date.
void skip_occurrence(std::int64_t series_id, Date occurrence);

// "This one only": the series skips `occurrence` and a single event with
// `fields` on `d` takes its place. Returns the new event's id.
std::int64_t change_occurrence(std::int64_t series_id, Date occurrence, Date d, const EventFields& fields);

// The events of [from, to], series expanded, an event of several days on
// each day of the range it covers, by date, then by start time
// (all-day events first), then in the order added.
std::vector<EventRecord> get_events_between(Date from, Date to);

// Calls `each` with every event of [from, to] in get_events_between's order
// until it returns false. The range is read a year at a time, so that the
// memory holds one year's events however long the range.
void for_each_event_between(Date from, Date to, const std::function<bool(const EventRecord&)>& each);

// The date's events, ordered as get_events_between orders them.
std::vector<EventRecord> get_events(Date d);

// The month's events by date key, each day ordered as get_events orders it;
// only days that have events appear; empty for a month that does not exist.
std::map<std::string, std::vector<EventRecord>> get_events_for_month(int year, int month);

// What a calendar cell shows of a day's events: how many it has, and the
// first few, ordered as get_events orders them.
struct DayEvents {
    std::size_t count = 0;
    std::vector<EventRecord> first;
};

// The days of [from, to] that have events, by date key, each with its count
// and its first `lines` events. Single events are counted, and their first
// lines read, in the records file's index, so a day's cost does not grow with
// its events; the day's whole list is get_events. Empty when `to` lies
// before `from`.
std::map<std::string, DayEvents> get_day_events(Date from, Date to, std::size_t lines);

// A series as stored, for writing it out as a rule rather than as dates.
struct StoredSeries {
    EventRecord series;                // date_key is its first date
    std::vector<std::string> skipped;  // dates skipped outright (not those changed)
    std::vector<EventRecord> changed;  // its changed occurrences, by original date
};

// The events of [from, to] as stored: the single events of the range and,
// whole, every series that falls in it (or has a changed occurrence in it).
// A series whose rule libical refuses counts as a single event on its date.
struct StoredEvents {
    std::vector<EventRecord> singles;
    std::vector<StoredSeries> series;
};
StoredEvents get_stored_events(Date from, Date to);

// The series `series_id` as stored; no value when no series has that id.
std::optional<StoredSeries> get_stored_series(std::int64_t series_id);

}  // namespace harnoly::database
