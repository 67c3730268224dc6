// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/records/series_split.hpp"

#include "core/records/db_access.hpp"
#include "core/records/event_checks.hpp"
#include "core/records/event_rows.hpp"
#include "core/records/recurrence.hpp"
#include "core/records/rule_text.hpp"
#include "core/records/sync_marks.hpp"
#include "core/records/uuid.hpp"

#include <utility>
#include <vector>

namespace harnoly::database {
namespace {

// Turns the stored first date into a Date. A key that does not parse stops the operation with an
// error prefixed by `where`, because both callers need a real date: one to compare with the split
// date, the other to measure the shift.
Date start_of(const EventRecord& series, std::string_view where) {
    const std::optional<Date> start = date::parse_date_key(series.date_key);
    if (!start)
        throw std::runtime_error(std::string(where) + ": the series has no valid date");
    return *start;
}

// `key` moved by `shift` days; empty for a key that is no date.
std::string moved_key(const std::string& key, long long shift) {
    const std::optional<Date> d = date::parse_date_key(key);
    return d ? date::date_key(date::add_days(*d, shift)) : std::string();
}

// Expands the rule over a window of the single day `key`; any date that comes back means the
// series occurs then. An empty rule or a key that does not parse gives false, so nothing is
// attached to a series that does not repeat.
bool falls_on(const EventFields& fields, Date start, const std::string& key) {
    const std::optional<Date> d = date::parse_date_key(key);
    return d && !fields.rule.empty() &&
           !recurrence::expand(fields.rule, start, fields.start_time, *d, *d).dates.empty();
}

// Runs an already bound query to its end and returns the first column. The caller holds the
// complete list before it changes the rows it came from.
std::vector<std::string> texts_of(SQLite::Statement& select) {
    std::vector<std::string> texts;
    while (select.executeStep())
        texts.push_back(select.getColumn(0).getString());
    return texts;
}

// The old series' skipped dates from `from` on go to the new one, moved.
void move_skipped(SQLite::Database& db, std::int64_t old_id, const std::string& from, std::int64_t new_id,
                  Date new_start, const EventFields& fields, long long shift) {
    SQLite::Statement select(db,
                             "SELECT date_key FROM event_exceptions WHERE series_id = ? AND date_key >= ?");
    select.bind(1, old_id);
    select.bind(2, from);
    const std::vector<std::string> skipped = texts_of(select);
    // Deleting comes before inserting because move_series passes the same id as old and new. With
    // a shift of 7 days, skipped days 1 and 8 become 8 and 15; a delete running afterwards would
    // wipe the new entries too.
    SQLite::Statement remove(db, "DELETE FROM event_exceptions WHERE series_id = ? AND date_key >= ?");
    remove.bind(1, old_id);
    remove.bind(2, from);
    remove.exec();
    for (const std::string& key : skipped) {
        const std::string moved = moved_key(key, shift);
        // A moved date the new rule does not produce is dropped: there is no occurrence left to
        // skip.
        if (falls_on(fields, new_start, moved))
            rows::skip_date(db, new_id, moved);
    }
}

// The old series' changed occurrences from `from` on (by the date they
// replace) belong to the new one, or to none where it does not fall.
void move_changed(SQLite::Database& db, std::int64_t old_id, const std::string& from, std::int64_t new_id,
                  Date new_start, const EventFields& fields, long long shift) {
    SQLite::Statement select(db,
                             "SELECT id, original_date FROM events WHERE series_id = ? AND rrule = ''"
                             " AND original_date >= ?");
    select.bind(1, old_id);
    select.bind(2, from);
    // Collected in full before any update, since the updates rewrite series_id and original_date,
    // the columns the query filters on. Within one series a row could otherwise match again and be
    // shifted twice.
    std::vector<std::pair<std::int64_t, std::string>> changed;
    while (select.executeStep())
        changed.emplace_back(select.getColumn(0).getInt64(), select.getColumn(1).getString());
    for (const auto& [id, original] : changed) {
        const std::string moved = moved_key(original, shift);
        // A changed occurrence shares its series' UID; one left on its own gets its own.
        SQLite::Statement relink(
            db,
            "UPDATE events SET series_id = ?, original_date = ?,"
            " uid = coalesce((SELECT s.uid FROM events s WHERE s.id = ?), ?) WHERE id = ?");
        // The statement is prepared anew for each row, so unbound parameters are NULL and nothing
        // carries over from the row before. With parameter 3 NULL the subquery finds no series and
        // coalesce falls back to the fresh UID. The occurrence's own date_key is not touched in
        // either case.
        if (falls_on(fields, new_start, moved)) {
            relink.bind(1, new_id);
            relink.bind(2, moved);
            relink.bind(3, new_id);
        }  // else series and date stay NULL: a single event of its own
        relink.bind(4, new_uuid());
        relink.bind(5, id);
        relink.exec();
        // The UPDATE decided which UID the row got, so it is read back before being marked.
        SQLite::Statement uid(db, "SELECT uid FROM events WHERE id = ?");
        uid.bind(1, id);
        if (uid.executeStep())
            sync_marks::touch(db, uid.getColumn(0).getString());
    }
}

}  // namespace

// Copies what check_fields and insert_event take as fields. The date and the UID are not among
// them; callers pass those separately.
EventFields fields_of(const EventRecord& event) {
    return {.title = event.title,
            .color = event.color,
            .start_time = event.start_time,
            .end_time = event.end_time,
            .place = event.place,
            .details = event.details,
            .rule = event.rule,
            .end_date = event.end_date,
            .alerts = event.alerts};
}

// The rule for the part of a series from `from` on. Only a rule with a count changes: of 10 weekly
// occurrences, a split at the fifth leaves 4 before it and 6 for the rest. split_series uses the
// rule in its fields as given and does not call this itself.
std::string rule_from(const EventRecord& series, Date from) {
    const std::optional<int> count = recurrence::rule_count(series.rule);
    const std::optional<Date> start = date::parse_date_key(series.date_key);
    if (!count || !start || from <= *start)
        return series.rule;
    // The window ends the day before `from`, so the occurrence on `from` counts towards the rest.
    // Skipped dates are not passed to expand and still use up the count.
    const auto before = static_cast<int>(
        recurrence::expand(series.rule, *start, series.start_time, *start, date::add_days(from, -1))
            .dates.size());
    // The floor of 1 keeps the count positive when `from` lies past the last occurrence.
    return recurrence::rule_with_count(series.rule, std::max(1, *count - before));
}

// `from` is the occurrence where the old series stops, `d` the first date of the new one; they
// differ when the split also moves the event. Returns the id of the new series.
std::int64_t split_series(std::int64_t series_id, Date from, Date d, const EventFields& fields) {
    const std::string from_key = date::date_key(from);
    const std::string subject = std::to_string(series_id) + " " + from_key;
    const std::string where = "split_series " + subject;
    check_fields(fields, d, where);
    return access::write("split_series", subject, [&](SQLite::Database& db) {
        const EventRecord series = rows::series_on(db, series_id, from, where);
        // Ending the old series the day before its own first date would leave it without
        // occurrences.
        if (from <= start_of(series, where))
            throw std::runtime_error(where + ": that is the series' first date; change the whole series");
        SQLite::Statement end(db, "UPDATE events SET rrule = ?, updated = datetime('now') WHERE id = ?");
        end.bind(1,
                 recurrence::rule_until(series.rule, date::add_days(from, -1), !series.start_time.empty()));
        end.bind(2, series_id);
        end.exec();
        sync_marks::touch(db, series.uid);
        // Inserted before the moves below, which need its id and, for changed occurrences, read
        // its UID from the stored row.
        const std::int64_t new_id = rows::insert_event(db, date::date_key(d), fields, new_uuid(), 0, "");
        // Splitting at day 10 with a new start on day 12 gives a shift of 2: a skipped day 17
        // becomes 19, if the new rule falls there.
        const long long shift = date::days_between(from, d);
        move_skipped(db, series_id, from_key, new_id, d, fields, shift);
        move_changed(db, series_id, from_key, new_id, d, fields, shift);
        return new_id;
    });
}

// Moves the whole series in place: the row keeps its id and UID, while its first date and rule are
// replaced.
void move_series(std::int64_t series_id, Date start, const std::string& rule) {
    const std::string subject = std::to_string(series_id) + " " + date::date_key(start);
    access::write("move_series", subject, [&](SQLite::Database& db) {
        const std::optional<EventRecord> series = rows::find_event(db, series_id);
        if (!series || series->rule.empty())
            throw std::runtime_error("move_series " + subject + ": no repeating event has that id");
        EventFields fields = fields_of(*series);
        // The new rule is checked together with the stored fields and the new start, before
        // anything is written.
        fields.rule = rule;
        check_fields(fields, start, "move_series " + subject);
        const long long shift = date::days_between(start_of(*series, "move_series " + subject), start);
        SQLite::Statement move(
            db, "UPDATE events SET date_key = ?, rrule = ?, updated = datetime('now') WHERE id = ?");
        move.bind(1, date::date_key(start));
        move.bind(2, rule);
        move.bind(3, series_id);
        move.exec();
        // Every date of the series is "from the first on".
        move_skipped(db, series_id, "", series_id, start, fields, shift);
        // Old and new id are the same here, so occurrences that still fit are re-dated within the
        // series, and the others become single events.
        move_changed(db, series_id, "", series_id, start, fields, shift);
        sync_marks::touch(db, series->uid);
    });
}

}  // namespace harnoly::database
