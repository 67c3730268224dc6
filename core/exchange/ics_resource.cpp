// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/exchange/ics_resource.hpp"

#include "core/exchange/ics_events.hpp"
#include "core/exchange/ics_zone.hpp"
#include "core/records/conflict_copies.hpp"
#include "core/records/recurrence.hpp"
#include "core/records/uuid.hpp"
#include "core/system/system_time_zone.hpp"

#include <algorithm>
#include <sstream>

namespace harnoly::ics {
namespace {

// Turns the stored events that share one UID into calendar text, and puts such text back in their
// place. On the way out, stored_of decides between a single event and a whole series and the
// export's writer does the rest. On the way in, parsed_for drops events of other UIDs before the
// import's batch takes what is left. Both ways put the system's zone in place of an empty zone
// name. The database holds the state; nothing is kept here between calls.
std::string zone_or_system(const std::string& zone) {
    return zone.empty() ? time_zone::system_zone_name() : zone;
}

// The stored events of `uid`: its single event, or its series whole (one
// whose rule libical refuses counts as a single event, as the export has it).
std::optional<database::StoredEvents> stored_of(std::string_view uid) {
    std::optional<database::EventRecord> found = database::find_event_by_uid(uid);
    // A conflict copy counts as not found, so event_resource never gives one out.
    if (!found || !found->conflict_of.empty())
        return std::nullopt;
    database::StoredEvents stored;
    const std::optional<Date> start = date::parse_date_key(found->date_key);
    if (!start)
        return std::nullopt;
    if (!found->rule.empty()) {
        // The range is the start day alone, as the expansion is wanted only for its rule_error.
        const recurrence::Expansion expansion =
            recurrence::expand(found->rule, *start, found->start_time, *start, *start);
        if (expansion.rule_error.empty()) {
            if (std::optional<database::StoredSeries> series = database::get_stored_series(found->id)) {
                stored.series.push_back(std::move(*series));
                return stored;
            }
        }
        // An empty error can land here too, when the rule is good but no stored series came back;
        // the event then also goes out as a single.
        found->rule_error = expansion.rule_error;
    }
    stored.singles.push_back(std::move(*found));
    return stored;
}

// The resource's events of `uid` alone.
ParsedCalendar parsed_for(std::string_view uid, std::string_view text, const std::string& zone) {
    ParsedCalendar parsed = parse_calendar(text, zone_or_system(zone));
    // Only events are filtered: parsed.skipped still speaks for the whole text.
    std::erase_if(parsed.events, [&](const ImportedEvent& event) { return event.uid != uid; });
    return parsed;
}

}  // namespace

std::optional<std::string> event_resource(std::string_view uid, const std::string& zone) {
    const std::optional<database::StoredEvents> stored = stored_of(uid);
    if (!stored)
        return std::nullopt;
    icaltimezone* named = named_zone(zone_or_system(zone));
    const icaltimetype stamp = icaltime_current_time_with_zone(icaltimezone_get_utc_timezone());
    std::ostringstream out;
    out << calendar_opening("");
    if (named && !is_utc(named) && any_timed(*stored))
        write_component(out, icaltimezone_get_component(named));
    ExportReport report;
    write_events(out, *stored, named, stamp, report);
    out << kCalendarEnd;
    return std::move(out).str();
}

ImportSummary take_resource(std::string_view uid, std::string_view text, const std::string& zone) {
    // Parsing comes before any deletion, so a throw here or the early return below leaves the
    // stored events alone.
    ParsedCalendar parsed = parsed_for(uid, text, zone);
    ImportSummary summary;
    if (parsed.events.empty()) {
        summary.skipped = parsed.skipped;
        summary.skipped.push_back("the resource of " + std::string(uid) + " holds no event to keep");
        return summary;
    }
    std::optional<database::EventRecord> stored = database::find_event_by_uid(uid);
    // Read before the loop below deletes the event and overwrites `stored`. This one colour goes
    // to each parsed event that names none.
    const std::string color = stored ? stored->color : std::string();
    // Skipped dates and changed occurrences the resource no longer has must go
    // too: the UID's events are written again whole.
    for (int guard = 0; stored && guard < 1000; ++guard) {
        database::delete_event(stored->id);
        stored = database::find_event_by_uid(uid);
    }
    for (ImportedEvent& event : parsed.events) {
        if (!event.has_color && !color.empty()) {
            event.fields.color = color;
            event.has_color = true;
        }
    }
    return import_into_batch(parsed);
}

std::string add_conflict_copy(std::string_view text, std::string_view conflict_of, std::string_view fields,
                              const std::string& zone) {
    ParsedCalendar parsed = parsed_for(conflict_of, text, zone);
    const std::string uid = database::new_uuid();
    // One new UID for all of them keeps a series and its changed occurrences together, and keeps
    // the import from matching the shared event.
    for (ImportedEvent& event : parsed.events)
        event.uid = uid;
    import_into_batch(parsed);
    database::mark_conflict_copy(uid, conflict_of, fields);
    return uid;
}

}  // namespace harnoly::ics
