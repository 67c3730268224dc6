// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/records/events.hpp"

#include "core/records/db_access.hpp"
#include "core/records/event_alerts.hpp"
#include "core/records/event_checks.hpp"
#include "core/records/event_rows.hpp"
#include "core/records/recurrence.hpp"
#include "core/records/search_index.hpp"
#include "core/records/sync_marks.hpp"
#include "core/records/uuid.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <iterator>
#include <numeric>
#include <set>
#include <string_view>
#include <tuple>
#include <utility>

namespace harnoly::database {
namespace rows {

// event_of reads these columns by position, 0 to 15, and add_series_occurrences reads 1, 4, 8 and
// 12 by itself. A new column belongs at the end; moving one means changing both.
constexpr const char* kColumns =
    "id, date_key, title, color, start_time, end_time, place, details, rrule, series_id, original_date,"
    " uid, end_date, alerts, conflict_of, conflict_fields";

// A text column as stored, without a copy; valid until the row moves on.
std::string_view text_of(const SQLite::Column& column) {
    // Values in braces are evaluated from left to right, so the text is fetched first and the
    // bytes are then counted on that text.
    return {column.getText(), static_cast<std::size_t>(column.getBytes())};
}

// Reads the row the statement stands on, without moving it. The select must list kColumns in their
// order.
EventRecord event_of(SQLite::Statement& row) {
    EventRecord event;
    event.id = row.getColumn(0).getInt64();
    event.date_key = row.getColumn(1).getString();
    event.title = row.getColumn(2).getString();
    event.color = row.getColumn(3).getString();
    event.start_time = row.getColumn(4).getString();
    event.end_time = row.getColumn(5).getString();
    event.place = row.getColumn(6).getString();
    event.details = row.getColumn(7).getString();
    event.rule = row.getColumn(8).getString();
    event.series_id = row.getColumn(9).getInt64();  // NULL reads as 0
    event.original_date = row.getColumn(10).getString();
    event.uid = row.getColumn(11).getString();
    event.end_date = row.getColumn(12).getString();
    event.alerts = alerts_from_text(text_of(row.getColumn(13)));
    event.conflict_of = row.getColumn(14).getString();
    event.conflict_fields = row.getColumn(15).getString();
    // For the record as stored both dates are the same; add_covered_days sets them apart for the
    // later days of a longer event.
    event.start_date = event.date_key;
    // A series' own row has no series_id in the table, so its id is filled in here. Series 7 and
    // its changed occurrence in row 9 then both carry 7, while a single event carries 0.
    if (!event.rule.empty())
        event.series_id = event.id;
    return event;
}

std::optional<EventRecord> find_event(SQLite::Database& db, std::int64_t event_id) {
    SQLite::Statement select(db, std::string("SELECT ") + kColumns + " FROM events WHERE id = ?");
    select.bind(1, event_id);
    if (!select.executeStep())
        return std::nullopt;
    return event_of(select);
}

// The stored series `series_id`, which must fall on `occurrence`.
EventRecord series_on(SQLite::Database& db, std::int64_t series_id, Date occurrence, std::string_view where) {
    const std::optional<EventRecord> series = find_event(db, series_id);
    // The row of a changed occurrence has an empty rule too, so its id is refused here like an
    // unknown one.
    if (!series || series->rule.empty()) {
        throw std::runtime_error(std::string(where) + ": no repeating event has that id");
    }
    // The rule is expanded over the one day asked for, and no date in the result means a miss.
    // Skipped dates are not looked at, so a day skipped before still passes.
    const std::optional<Date> start = date::parse_date_key(series->date_key);
    if (!start ||
        recurrence::expand(series->rule, *start, series->start_time, occurrence, occurrence).dates.empty()) {
        throw std::runtime_error(std::string(where) + ": the series does not fall on that date");
    }
    return *series;
}

// Fills marks 1 to 10 for both the INSERT and the UPDATE, which must name these columns in this
// order. The UID is not among them: insert_event binds it as mark 11, where update_event has the
// row's id.
void bind_fields(SQLite::Statement& statement, const std::string& key, const EventFields& fields) {
    statement.bind(1, key);
    statement.bind(2, fields.title);
    statement.bind(3, fields.color);
    statement.bind(4, fields.start_time);
    statement.bind(5, fields.end_time);
    statement.bind(6, fields.place);
    statement.bind(7, fields.details);
    statement.bind(8, fields.rule);
    statement.bind(9, fields.end_date);
    statement.bind(10, alerts_text(fields.alerts));
}

std::int64_t insert_event(SQLite::Database& db, const std::string& key, const EventFields& fields,
                          const std::string& uid, std::int64_t series_id, const std::string& original_date) {
    SQLite::Statement insert(
        db,
        "INSERT INTO events (date_key, title, color, start_time, end_time, place, details,"
        " rrule, end_date, alerts, uid, series_id, original_date) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?)");
    bind_fields(insert, key, fields);
    insert.bind(11, uid);
    // Marks left unbound are stored as NULL. The queries that ask for "series_id IS NULL" depend
    // on this to tell single events and series from changed occurrences.
    if (series_id != 0) {
        insert.bind(12, series_id);
        insert.bind(13, original_date);
    }
    insert.exec();
    const std::int64_t id = db.getLastInsertRowid();
    // The row must be in place before the index is refreshed from its id. Callers need no index or
    // sync call of their own for the new row.
    search_index::refresh(db, search_index::Indexed::events, id);
    sync_marks::touch(db, uid);
    return id;
}

void skip_date(SQLite::Database& db, std::int64_t series_id, const std::string& key) {
    SQLite::Statement insert(db,
                             "INSERT OR IGNORE INTO event_exceptions (date_key, series_id) VALUES (?, ?)");
    insert.bind(1, key);
    insert.bind(2, series_id);
    insert.exec();
}

}  // namespace rows

using namespace rows;

namespace {

// How many days after `start` an event ending on `end_date` ends; 0 for an
// empty or unreadable end, or one out of bounds (edited by hand).
int span_of(Date start, std::string_view end_date) {
    const std::optional<Date> end = end_date.empty() ? std::nullopt : date::parse_date_key(end_date);
    // From March 30 to April 1 gives 2, and an end on the start day gives 0. An end beyond
    // kMaxSpanDays is not cut to the limit but dropped, so the event shows on its first day alone.
    if (!end || *end <= start || date::days_between(start, *end) > kMaxSpanDays)
        return 0;
    return static_cast<int>(date::days_between(start, *end));
}

// `event`, beginning on `start` and lasting `span` more days, on each day of
// [from, to] it covers.
void add_covered_days(const EventRecord& event, Date start, int span, Date from, Date to,
                      std::vector<EventRecord>& out) {
    // An event begun on March 30 with span 3 lasts until April 2. Asked for April 1 to 30 it gives
    // two records, April 1 and 2, both with start_date March 30 and end_date April 2.
    const Date last = date::add_days(start, span);
    for (Date day = std::max(start, from); day <= std::min(last, to); day = date::add_days(day, 1)) {
        EventRecord shown = event;
        shown.date_key = date::date_key(day);
        shown.start_date = date::date_key(start);
        // The end is worked out anew because a series stores the end of its first occurrence,
        // which is wrong for the later ones. With span 0 an unusable stored end is blanked as
        // well.
        shown.end_date = span > 0 ? date::date_key(last) : std::string();
        out.push_back(std::move(shown));
    }
}

// Single events of the range, and those begun before it that reach into it;
// rows whose date text is no real date are left out.
void add_single_events(SQLite::Database& db, Date from, Date to, std::vector<EventRecord>& out) {
    const std::string from_key = date::date_key(from), to_key = date::date_key(to);
    // The first part takes events begun inside the range, the second those begun before `from` and
    // ending on it or later, so no event is in both. Changed occurrences have an empty rule and
    // come through here too, on the day they were moved to.
    const std::pair<const char*, const std::string*> parts[] = {
        {" WHERE date_key >= ? AND date_key <= ? AND rrule = ''", &to_key},
        {" WHERE end_date <> '' AND end_date >= ? AND date_key < ? AND rrule = ''", &from_key}};
    for (const auto& [where, bound] : parts) {
        SQLite::Statement select(db, std::string("SELECT ") + kColumns + " FROM events" + where);
        select.bind(1, from_key);
        select.bind(2, *bound);
        while (select.executeStep()) {
            const EventRecord event = event_of(select);
            if (const std::optional<Date> start = date::parse_date_key(event.date_key))
                add_covered_days(event, *start, span_of(*start, event.end_date), from, to, out);
        }
    }
}

// One query serves all series at once: the result pairs the series id with the date, so that a
// skip in one series does not touch another that falls on the same day.
std::set<std::pair<std::int64_t, std::string>> skipped_dates(SQLite::Database& db, const std::string& from,
                                                             const std::string& to) {
    SQLite::Statement select(
        db, "SELECT series_id, date_key FROM event_exceptions WHERE date_key >= ? AND date_key <= ?");
    select.bind(1, from);
    select.bind(2, to);
    std::set<std::pair<std::int64_t, std::string>> skipped;
    while (select.executeStep())
        skipped.emplace(select.getColumn(0).getInt64(), select.getColumn(1).getString());
    return skipped;
}

// The occurrences within [from, to] of every series started by `to`; a series
// whose rule libical refuses appears once, on its own date, marked.
void add_series_occurrences(SQLite::Database& db, Date from, Date to, std::vector<EventRecord>& out) {
    const std::string from_key = date::date_key(from), to_key = date::date_key(to);
    // Occurrences begun up to kMaxSpanDays before the range may reach into it.
    const Date reach = std::max(date::add_days(from, -kMaxSpanDays), date::make(1, 1, 1));
    // The skips are read from `reach` and not from `from`. If an occurrence of May 8 to 10 is
    // skipped and the range starts on May 10, the skip is stored under May 8; without it the
    // occurrence would still show on the 10th.
    const auto skipped = skipped_dates(db, date::date_key(reach), to_key);
    SQLite::Statement select(
        db, std::string("SELECT ") + kColumns + " FROM events WHERE rrule <> '' AND date_key <= ?");
    select.bind(1, to_key);
    while (select.executeStep()) {
        // Most series miss a short range: the whole record is read only for those that fall in it.
        const std::optional<Date> start = date::parse_date_key(text_of(select.getColumn(1)));
        if (!start)
            continue;
        // The span comes from the first occurrence and holds for the others too.
        const int span = span_of(*start, text_of(select.getColumn(12)));
        // The expansion starts `span` days early to catch occurrences that reach into the range:
        // with span 2 and a range from May 10 it starts on May 8. The outer max keeps the start
        // from falling before year 1.
        recurrence::Expansion expansion =
            recurrence::expand(text_of(select.getColumn(8)), *start, text_of(select.getColumn(4)),
                               std::max(date::add_days(from, -span), reach), to);
        if (!expansion.rule_error.empty()) {
            // The query has already held the date to `to`, so `from` is the one bound left to
            // check.
            if (*start >= from) {
                EventRecord series = event_of(select);
                series.rule_error = std::move(expansion.rule_error);
                out.push_back(std::move(series));
            }
            continue;
        }
        if (expansion.dates.empty())
            continue;
        const EventRecord series = event_of(select);
        // The skip is looked up by the day an occurrence begins, so a skipped one vanishes with
        // all the days it covers.
        for (const Date day : expansion.dates) {
            if (!skipped.contains({series.id, date::date_key(day)}))
                add_covered_days(series, day, span, from, to, out);
        }
    }
}

// Reads single events and series on one connection, then puts them into one order by day, start
// time and id. The id settles ties, so equal times come out in the same order on each call.
std::vector<EventRecord> query(std::string_view operation, std::string_view subject, Date from, Date to) {
    std::vector<EventRecord> events = access::run(operation, subject, [&](SQLite::Database& db) {
        std::vector<EventRecord> found;
        add_single_events(db, from, to, found);
        add_series_occurrences(db, from, to, found);
        return found;
    });
    // An empty start time (all day) sorts before every "HH:MM". The order is
    // found on indexes: moving whole records about costs more than the query.
    std::vector<std::size_t> order(events.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&events](std::size_t i, std::size_t j) {
        const EventRecord& a = events[i];
        const EventRecord& b = events[j];
        return std::tie(a.date_key, a.start_time, a.id) < std::tie(b.date_key, b.start_time, b.id);
    });
    std::vector<EventRecord> sorted;
    sorted.reserve(events.size());
    // This empties the records in `events`; from here on only `sorted` may be used.
    for (const std::size_t i : order)
        sorted.push_back(std::move(events[i]));
    return sorted;
}

// Found by their link to the series, whatever day they were moved to, and listed by the date they
// replace.
std::vector<EventRecord> changed_occurrences(SQLite::Database& db, std::int64_t series_id) {
    SQLite::Statement select(db, std::string("SELECT ") + kColumns +
                                     " FROM events WHERE series_id = ? AND rrule = ''"
                                     " ORDER BY original_date, id");
    select.bind(1, series_id);
    std::vector<EventRecord> changed;
    while (select.executeStep())
        changed.push_back(event_of(select));
    return changed;
}

// The series' skipped dates, less those a changed occurrence stands in for.
std::vector<std::string> skipped_only(SQLite::Database& db, std::int64_t series_id,
                                      const std::vector<EventRecord>& changed) {
    SQLite::Statement select(db,
                             "SELECT date_key FROM event_exceptions WHERE series_id = ? ORDER BY date_key");
    select.bind(1, series_id);
    std::vector<std::string> skipped;
    while (select.executeStep()) {
        std::string key = select.getColumn(0).getString();
        // change_occurrence stores a skip and a changed row for the same date. With skips on May 5
        // and 12 and a changed occurrence whose original_date is May 12, May 5 alone is returned.
        const bool replaced = std::any_of(changed.begin(), changed.end(), [&](const EventRecord& event) {
            return event.original_date == key;
        });
        if (!replaced)
            skipped.push_back(std::move(key));
    }
    return skipped;
}

// Gives events as they are stored, once each, where query gives one record for each covered day.
// Changed occurrences are kept out of the singles and travel with their series.
StoredEvents stored_events(SQLite::Database& db, Date from, Date to) {
    const std::string from_key = date::date_key(from), to_key = date::date_key(to);
    StoredEvents stored;
    SQLite::Statement singles(db, std::string("SELECT ") + kColumns +
                                      " FROM events WHERE date_key >= ? AND date_key <= ? AND rrule = ''"
                                      " AND series_id IS NULL ORDER BY date_key, start_time, id");
    singles.bind(1, from_key);
    singles.bind(2, to_key);
    while (singles.executeStep()) {
        EventRecord event = event_of(singles);
        if (date::parse_date_key(event.date_key))
            stored.singles.push_back(std::move(event));
    }
    // The series are read whatever their start: one that begins in June may have its first
    // occurrence moved into May, and a range in May must then find it.
    SQLite::Statement series(
        db, std::string("SELECT ") + kColumns + " FROM events WHERE rrule <> '' ORDER BY date_key, id");
    while (series.executeStep()) {
        EventRecord first = event_of(series);
        const std::optional<Date> start = date::parse_date_key(first.date_key);
        if (!start)
            continue;
        std::vector<EventRecord> changed = changed_occurrences(db, first.id);
        // What counts here is the day a changed occurrence was moved to, not the date it replaces.
        const bool changed_in_range = std::any_of(
            changed.begin(), changed.end(),
            [&](const EventRecord& event) { return event.date_key >= from_key && event.date_key <= to_key; });
        // Here the expansion is not widened by the span, so a series belongs to the range by the
        // days its occurrences begin on. Skipped dates still count as falling in it.
        const recurrence::Expansion expansion =
            recurrence::expand(first.rule, *start, first.start_time, from, to);
        if (!expansion.rule_error.empty()) {
            first.rule_error = expansion.rule_error;
            if (*start >= from && *start <= to)
                stored.singles.push_back(std::move(first));
            continue;
        }
        if (expansion.dates.empty() && !changed_in_range)
            continue;
        // Must run before the next line moves `first` and `changed` away.
        std::vector<std::string> skipped = skipped_only(db, first.id, changed);
        stored.series.push_back({std::move(first), std::move(skipped), std::move(changed)});
    }
    return stored;
}

}  // namespace

std::int64_t add_event(Date d, const EventFields& fields) {
    const std::string key = date::date_key(d);
    // Checked before the database is opened for writing, so refused fields leave no trace there.
    check_fields(fields, d, "add_event " + key);
    return access::write("add_event", key, [&](SQLite::Database& db) {
        // An event that brings its own UID keeps it, and others get a new one. The 0 and the empty
        // text mean that it is linked to no series.
        return insert_event(db, key, fields, fields.uid.empty() ? new_uuid() : fields.uid, 0, "");
    });
}

std::int64_t add_event(Date d, std::string_view title, std::string_view color) {
    // Goes through the other add_event, so the same checks apply and a blank title throws.
    EventFields fields;
    fields.title = title;
    fields.color = color;
    return add_event(d, fields);
}

std::optional<EventRecord> find_event_by_uid(std::string_view uid) {
    return access::run("find_event_by_uid", uid, [&](SQLite::Database& db) -> std::optional<EventRecord> {
        // Changed occurrences carry the UID of their series, so they are left out here. Should
        // several rows still share it, the lowest id wins.
        SQLite::Statement select(db,
                                 std::string("SELECT ") + kColumns +
                                     " FROM events WHERE uid = ? AND series_id IS NULL ORDER BY id LIMIT 1");
        select.bind(1, std::string(uid));
        if (!select.executeStep())
            return std::nullopt;
        return event_of(select);
    });
}

std::map<std::string, std::int64_t> get_event_ids_by_uid() {
    return access::run("get_event_ids_by_uid", "", [](SQLite::Database& db) {
        SQLite::Statement select(
            db, "SELECT uid, id FROM events WHERE series_id IS NULL AND uid <> '' ORDER BY id");
        std::map<std::string, std::int64_t> ids;
        // emplace keeps the first entry for a key, and the rows come by id, so a UID held twice
        // maps to its lowest id, as in find_event_by_uid.
        while (select.executeStep())
            ids.emplace(select.getColumn(0).getString(), select.getColumn(1).getInt64());
        return ids;
    });
}

std::optional<EventRecord> get_event(std::int64_t event_id) {
    return access::run("get_event", std::to_string(event_id),
                       [&](SQLite::Database& db) { return find_event(db, event_id); });
}

void update_event(std::int64_t event_id, Date d, const EventFields& fields) {
    const std::string subject = std::to_string(event_id);
    check_fields(fields, d, "update_event " + subject);
    access::write("update_event", subject, [&](SQLite::Database& db) {
        // Read in the same transaction as the update: the stored row says whether the id exists,
        // whether it is a changed occurrence, and which UID to mark.
        const std::optional<EventRecord> stored = find_event(db, event_id);
        if (!stored)
            throw std::runtime_error("update_event " + subject + ": no event has that id");
        // With a rule of its own the row would no longer match the rrule = '' test in
        // changed_occurrences, and event_of would give it its own id as series_id, so its series
        // would lose it.
        if (!stored->original_date.empty() && !fields.rule.empty()) {
            throw InvalidEvent("update_event " + subject +
                               ": a changed date of a series cannot repeat itself");
        }
        SQLite::Statement update(
            db,
            "UPDATE events SET date_key = ?, title = ?, color = ?, start_time = ?, end_time = ?,"
            " place = ?, details = ?, rrule = ?, end_date = ?, alerts = ?, updated = datetime('now')"
            " WHERE id = ?");
        bind_fields(update, date::date_key(d), fields);
        update.bind(11, event_id);
        update.exec();
        search_index::refresh(db, search_index::Indexed::events, event_id);
        // The update does not write the UID, so the stored one is marked and fields.uid plays no
        // part.
        sync_marks::touch(db, stored->uid);
    });
}

// Deleting a series takes its skipped dates and changed occurrences along. Deleting a changed
// occurrence removes its row but leaves the skip under the series' id, so the original date does
// not come back. An id no event has changes nothing.
void delete_event(std::int64_t event_id) {
    access::write("delete_event", std::to_string(event_id), [&](SQLite::Database& db) {
        SQLite::Statement skipped(db, "DELETE FROM event_exceptions WHERE series_id = ?");
        skipped.bind(1, event_id);
        skipped.exec();
        // Both places use the numbered mark ?1, so one bind fills them. The rows must be read
        // before they are deleted, since the index and the sync marks need their ids and UIDs.
        SQLite::Statement members(db, "SELECT id, uid FROM events WHERE id = ?1 OR series_id = ?1");
        members.bind(1, event_id);
        std::vector<std::int64_t> removed;
        std::set<std::string> uids;
        while (members.executeStep()) {
            removed.push_back(members.getColumn(0).getInt64());
            uids.insert(members.getColumn(1).getString());
        }
        SQLite::Statement remove(db, "DELETE FROM events WHERE id = ? OR series_id = ?");
        remove.bind(1, event_id);
        remove.bind(2, event_id);
        remove.exec();
        for (const std::int64_t id : removed)
            search_index::refresh(db, search_index::Indexed::events, id);
        for (const std::string& uid : uids)
            sync_marks::touch(db, uid);
    });
}

void skip_occurrence(std::int64_t series_id, Date occurrence) {
    const std::string subject = std::to_string(series_id) + " " + date::date_key(occurrence);
    access::write("skip_occurrence", subject, [&](SQLite::Database& db) {
        const EventRecord series = series_on(db, series_id, occurrence, "skip_occurrence " + subject);
        skip_date(db, series_id, date::date_key(occurrence));
        // skip_date leaves no mark, so it is made here; change_occurrence gets its mark through
        // insert_event.
        sync_marks::touch(db, series.uid);
    });
}

std::int64_t change_occurrence(std::int64_t series_id, Date occurrence, Date d, const EventFields& fields) {
    const std::string original = date::date_key(occurrence);
    const std::string subject = std::to_string(series_id) + " " + original;
    check_fields(fields, d, "change_occurrence " + subject);
    if (!fields.rule.empty()) {
        throw InvalidEvent("change_occurrence " + subject +
                           ": a changed date of a series cannot repeat itself");
    }
    return access::write("change_occurrence", subject, [&](SQLite::Database& db) {
        const EventRecord series = series_on(db, series_id, occurrence, "change_occurrence " + subject);
        // Without the skip the series would still show on the original date beside the changed
        // one. Moving May 12 of series 7 to May 13 stores the skip (7, May 12) and a row on May 13
        // with original_date May 12.
        skip_date(db, series_id, original);
        return insert_event(db, date::date_key(d), fields, series.uid, series_id, original);
    });
}

std::vector<EventRecord> get_events_between(Date from, Date to) {
    return query("get_events_between", date::date_key(from) + " " + date::date_key(to), from, to);
}

void for_each_event_between(Date from, Date to, const std::function<bool(const EventRecord&)>& each) {
    // Goes year by year, so at most one year's records are held at a time. November 10, 2025 to
    // February 1, 2027 takes three queries, the first and last cut to the range. The years are
    // read separately, so a change made between two of them can show in the later one. `each` runs
    // after its year's query has ended, and returning false stops the walk.
    for (int year = date::year_of(from); year <= date::year_of(to); ++year) {
        const Date first = std::max(from, date::make(year, 1, 1));
        const Date last = std::min(to, date::make(year, 12, 31));
        for (const EventRecord& event :
             query("get_events_between", date::date_key(first) + " " + date::date_key(last), first, last)) {
            if (!each(event))
                return;
        }
    }
}

std::vector<EventRecord> get_events(Date d) { return query("get_events", date::date_key(d), d, d); }

StoredEvents get_stored_events(Date from, Date to) {
    return access::run("get_stored_events", date::date_key(from) + " " + date::date_key(to),
                       [&](SQLite::Database& db) { return stored_events(db, from, to); });
}

std::optional<StoredSeries> get_stored_series(std::int64_t series_id) {
    return access::run("get_stored_series", std::to_string(series_id),
                       [&](SQLite::Database& db) -> std::optional<StoredSeries> {
                           std::optional<EventRecord> series = find_event(db, series_id);
                           // The id of a single event or of a changed occurrence gives nothing,
                           // since neither has a rule.
                           if (!series || series->rule.empty())
                               return std::nullopt;
                           std::vector<EventRecord> changed = changed_occurrences(db, series_id);
                           std::vector<std::string> skipped = skipped_only(db, series_id, changed);
                           return StoredSeries{std::move(*series), std::move(skipped), std::move(changed)};
                       });
}

std::map<std::string, std::vector<EventRecord>> get_events_for_month(int year, int month) {
    std::map<std::string, std::vector<EventRecord>> by_day;
    // A bad month or year gives an empty map instead of an error, and is stopped before a date is
    // made from it.
    if (month < 1 || month > 12 || !date::year_supported(year))
        return by_day;
    char subject[16];
    std::snprintf(subject, sizeof subject, "%04d-%02d", year, month);
    const Date first = date::make(year, static_cast<unsigned>(month), 1);
    std::vector<EventRecord> events =
        query("get_events_for_month", subject, first, date::last_day_of_month(year, month));
    // Sorted by day: each day's run is moved once into a list of its size.
    for (auto run = events.begin(); run != events.end();) {
        const auto run_end = std::find_if(
            run, events.end(), [&run](const EventRecord& event) { return event.date_key != run->date_key; });
        // The key is copied into the map before the records are moved out below; afterwards
        // run->date_key could no longer be relied on. Days without events get no entry.
        std::vector<EventRecord>& day = by_day[run->date_key];
        day.reserve(static_cast<std::size_t>(run_end - run));
        std::move(run, run_end, std::back_inserter(day));
        run = run_end;
    }
    return by_day;
}

namespace {

// Each day's single events, counted on idx_events_single_day alone. A row
// whose date text is no real date is left out, as add_single_events leaves
// it. An event lasting several days counts here on its first day, and on
// its later days through add_later_span_days.
void count_single_events(SQLite::Database& db, const std::string& from, const std::string& to,
                         std::map<std::string, DayEvents>& days) {
    SQLite::Statement count(db,
                            "SELECT date_key, COUNT(*) FROM events WHERE date_key >= ? AND date_key <= ?"
                            " AND rrule = '' GROUP BY date_key");
    count.bind(1, from);
    count.bind(2, to);
    while (count.executeStep()) {
        std::string key = count.getColumn(0).getString();
        // The count is set, not added to, so this has to run before add_into_days raises it.
        if (date::parse_date_key(key))
            days[std::move(key)].count = static_cast<std::size_t>(count.getColumn(1).getInt64());
    }
}

// The first `lines` single events of each counted day, in the index's order.
void read_first_single_events(SQLite::Database& db, std::size_t lines,
                              std::map<std::string, DayEvents>& days) {
    SQLite::Statement select(db, std::string("SELECT ") + kColumns +
                                     " FROM events WHERE date_key = ? AND rrule = ''"
                                     " ORDER BY start_time, id LIMIT ?");
    // Walks the days already in the map, so the counting must come first. Days that hold nothing
    // but series occurrences are not there yet and need no query.
    for (auto& [key, day] : days) {
        select.bind(1, key);
        select.bind(2, static_cast<std::int64_t>(lines));
        while (select.executeStep())
            day.first.push_back(event_of(select));
        // SQLite takes new values for the marks only after a reset.
        select.reset();
    }
}

// Each of `shown` counts on its day and takes its place among the day's
// first lines by its start time.
void add_into_days(std::vector<EventRecord>& shown, std::size_t lines,
                   std::map<std::string, DayEvents>& days) {
    // The same order as the query in read_first_single_events, which upper_bound needs: the day's
    // list must already be sorted this way.
    const auto before = [](const EventRecord& a, const EventRecord& b) {
        return std::tie(a.start_time, a.id) < std::tie(b.start_time, b.id);
    };
    for (EventRecord& occurrence : shown) {
        DayEvents& day = days[occurrence.date_key];
        // Counted before the place is looked for, so an event that finds no room among the lines
        // is still in the total.
        ++day.count;
        // With 3 lines holding 09:00, 10:00 and 11:00, an event at 09:30 lands at position 1 and
        // pushes 11:00 out. One at 12:00 would land at position 3, which is past the last line,
        // and is merely counted.
        const auto at = std::upper_bound(day.first.begin(), day.first.end(), occurrence, before);
        if (static_cast<std::size_t>(at - day.first.begin()) >= lines)
            continue;
        day.first.insert(at, std::move(occurrence));
        if (day.first.size() > lines)
            day.first.pop_back();
    }
}

// The days after the first of single events lasting several days: their
// first day, when in the range, was counted and read with the others.
void add_later_span_days(SQLite::Database& db, Date from, Date to, std::size_t lines,
                         std::map<std::string, DayEvents>& days) {
    SQLite::Statement select(db, std::string("SELECT ") + kColumns +
                                     " FROM events WHERE end_date <> '' AND end_date >= ? AND date_key <= ?"
                                     " AND rrule = ''");
    select.bind(1, date::date_key(from));
    select.bind(2, date::date_key(to));
    std::vector<EventRecord> shown;
    while (select.executeStep()) {
        const EventRecord event = event_of(select);
        const std::optional<Date> start = date::parse_date_key(event.date_key);
        // A span of 0 covers unreal dates and unusable ends; such an event has no later days to
        // add.
        const int span = start ? span_of(*start, event.end_date) : 0;
        if (span > 0)
            add_covered_days(event, *start, span, from, to, shown);
    }
    // An event of May 8 to 10 in a range from May 1 loses its record for the 8th here and keeps
    // the 9th and 10th. In a range from May 9 both days stay, as the first day was not counted.
    std::erase_if(shown, [](const EventRecord& day) { return day.date_key == day.start_date; });
    add_into_days(shown, lines, days);
}

void add_series_days(SQLite::Database& db, Date from, Date to, std::size_t lines,
                     std::map<std::string, DayEvents>& days) {
    std::vector<EventRecord> occurrences;
    // Series rows are shut out of the single counts by their rule, so here each covered day is
    // added, the first included.
    add_series_occurrences(db, from, to, occurrences);
    add_into_days(occurrences, lines, days);
}

}  // namespace

std::map<std::string, DayEvents> get_day_events(Date from, Date to, std::size_t lines) {
    // A reversed range gives an empty map without opening the database.
    if (to < from)
        return {};
    const std::string from_key = date::date_key(from), to_key = date::date_key(to);
    return access::run("get_day_events", from_key + " " + to_key, [&](SQLite::Database& db) {
        std::map<std::string, DayEvents> days;
        // The order is fixed: the counts create the days, the reading fills their first lines in
        // sorted order, and the last two steps merge into those lists and raise the counts.
        count_single_events(db, from_key, to_key, days);
        read_first_single_events(db, lines, days);
        add_later_span_days(db, from, to, lines, days);
        add_series_days(db, from, to, lines, days);
        return days;
    });
}

}  // namespace harnoly::database
