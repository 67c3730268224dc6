// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Which events, and which parts of them, the congregation sees.
#include "core/sync/public_feed.hpp"

#include "core/calendar/day_names.hpp"
#include "core/exchange/ics_export.hpp"
#include "core/records/events.hpp"

#include <algorithm>

namespace harnoly::sync {
namespace {

using database::EventRecord;
using database::StoredEvents;
using database::StoredSeries;

// What a subscriber sees of an event: no details (a pastor's notes on a
// visit), no alerts (the office's own reminders), no colour or mark, which
// mean something only here.
EventRecord public_copy(EventRecord event) {
    event.details.clear();
    event.alerts.clear();
    event.color.clear();
    event.is_public = false;
    return event;
}

// Marked public, and not a conflict copy (which never leaves the machine,
// though it carries the mark of the event it copies).
bool is_published(const EventRecord& event) { return event.is_public && event.conflict_of.empty(); }

// A changed occurrence not marked public is a date left out of the series.
StoredSeries public_series(const StoredSeries& stored) {
    StoredSeries out{public_copy(stored.series), stored.skipped, {}};
    for (const EventRecord& changed : stored.changed) {
        if (is_published(changed))
            out.changed.push_back(public_copy(changed));
        else
            out.skipped.push_back(changed.original_date);
    }
    std::sort(out.skipped.begin(), out.skipped.end());
    return out;
}

class FeedBuilder {
public:
    FeedBuilder(const PublicChoice& choice, PublicFeed& feed) : choice_(choice), feed_(feed) {}

    void add(const EventRecord& first, StoredEvents one) {
        if (first.uid.empty()) {
            feed_.left_out.push_back("event " + std::to_string(first.id) + " on " + first.date_key +
                                     ": it has no UID");
            return;
        }
        if (events_ == kMaxPublicEvents) {
            ++over_;
            return;
        }
        ++events_;
        ics::ExportReport report;
        feed_.resources.push_back({first.uid, ics::events_resource(one, choice_.time_zone, report)});
        feed_.left_out.insert(feed_.left_out.end(), report.dropped_nul.begin(), report.dropped_nul.end());
    }

    // One line for all those past the bound.
    void finish() {
        if (over_ > 0) {
            feed_.left_out.push_back(std::to_string(over_) + " public events past the first " +
                                     std::to_string(kMaxPublicEvents) + " are left out");
        }
    }

private:
    const PublicChoice& choice_;
    PublicFeed& feed_;
    std::size_t events_ = 0;
    std::size_t over_ = 0;
};

}  // namespace

PublicFeed public_feed(const PublicChoice& choice) {
    const int year = date::year_of(choice.today);
    const Date from = date::make(year - 1, 1, 1), to = date::make(year + 1, 12, 31);
    PublicFeed feed;
    FeedBuilder builder(choice, feed);
    const StoredEvents stored = database::get_stored_events(from, to);
    for (const EventRecord& single : stored.singles) {
        if (is_published(single))
            builder.add(single, StoredEvents{{public_copy(single)}, {}});
    }
    for (const StoredSeries& series : stored.series) {
        if (is_published(series.series))
            builder.add(series.series, StoredEvents{{}, {public_series(series)}});
    }
    builder.finish();
    if (choice.church_year) {
        for (ics::CalendarResource& day : ics::church_year_resources(from, to, names::Lang::ko, true))
            feed.resources.push_back({std::move(day.uid), std::move(day.ics)});
    }
    return feed;
}

}  // namespace harnoly::sync
