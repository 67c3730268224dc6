// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The congregation's public calendar: a collection this program fills one
// way, which phones subscribe to read-only. What goes there:
// - each event marked public, one resource per UID (a series with its
//   skipped dates and its changed occurrences), with its title, dates,
//   times, place and repeat only: never its details, its alerts, its colour
//   or anything else of the records (notes and sermons never leave);
// - a changed occurrence not marked public is left out of its series (as a
//   skipped date), and a series not marked public takes its changed
//   occurrences with it;
// - when chosen, the church year's Sundays and feasts as all-day events,
//   under the UIDs the calendar export gives them.
// Only differences are sent. The program's copy wins: a resource it
// published that someone else changed or removed is put back, and one it
// withdrew is removed whatever was made of it; a resource it never
// published is never touched.
#pragma once

#include "core/calendar/date.hpp"
#include "core/sync/calendar_server.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace harnoly::sync {

// At most this many events go to the public collection; those past it
// (single events by date first, then series by their first date) are left
// out and said so in one line.
inline constexpr std::size_t kMaxPublicEvents = 5000;

struct PublicChoice {
    Date today{};
    bool church_year = false;
    std::string time_zone{};  // the records' Olson zone; empty: the system's
};

// One resource of the public collection.
struct PublicResource {
    std::string uid;
    std::string ics;
};

struct PublicFeed {
    std::vector<PublicResource> resources;
    std::vector<std::string> left_out;  // what could not be published, and why
};

// The public events of the year before `today`'s, its own and the next
// (a series that falls in them whole), and with `church_year` those years'
// Sundays and feasts. Reads the records store.
PublicFeed public_feed(const PublicChoice& choice);

struct PublishReport {
    int published = 0;  // resources created or changed
    int withdrawn = 0;  // resources removed
    int restored = 0;   // of those published, resources changed or removed by someone else, put back
    std::vector<std::string> skipped;  // not sent this time, and why
};

// Makes the collection `collection` (its URL, naming what the records
// remember of it) hold `feed`'s resources: PUT for those new or changed
// since the last run, DELETE for those it published that are no longer in
// the feed; each is remembered as soon as it is sent, so an interrupted run
// resumes. Throws ServerError when the server cannot be reached or refuses.
PublishReport publish(CalendarServer& server, const std::string& collection, const PublicFeed& feed);

}  // namespace harnoly::sync
