// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/event_move.hpp"

#include "core/records/batch.hpp"
#include "core/records/database.hpp"
#include "core/records/rule_text.hpp"
#include "core/records/series_split.hpp"
#include "text/lang.hpp"
#include "text/qt_text.hpp"
#include "ui/parts/ask.hpp"
#include "ui/window/event_undo.hpp"
#include "ui/window/week_layout.hpp"

#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

database::EventRecord stored_series(std::int64_t id) {
    std::optional<database::EventRecord> stored = database::get_event(id);
    if (!stored || stored->rule.empty())
        throw std::runtime_error("the series was deleted meanwhile");
    return *stored;
}

Date start_of(const database::EventRecord& series) {
    const std::optional<Date> start = date::parse_date_key(series.date_key);
    if (!start)
        throw std::runtime_error("the series " + std::to_string(series.id) + " has no valid date");
    return *start;
}

// `fields` starting at `start`, as long as before, ending by midnight.
database::EventFields with_start(database::EventFields fields, const std::optional<NewStart>& start) {
    if (!start || fields.start_time.empty())
        return fields;
    const std::optional<int> new_start = week::minutes_of(start->time);
    const std::optional<int> old_start = week::minutes_of(fields.start_time);
    if (!new_start || !old_start)
        throw database::InvalidEvent("a moved event's start time \"" + start->time + "\" is no HH:MM time");
    if (const std::optional<int> old_end = week::minutes_of(fields.end_time))
        fields.end_time = week::hh_mm(std::min(*new_start + *old_end - *old_start, week::kDayMinutes - 1));
    fields.start_time = start->time;
    return fields;
}

// An event of several days keeps its length: its last day moves as far as its first.
database::EventFields shifted(database::EventFields fields, long long days) {
    if (const std::optional<Date> end = date::parse_date_key(fields.end_date))
        fields.end_date = date::date_key(date::add_days(*end, days));
    return fields;
}

// The series' dates from `from` on, moved along to start on `to`; an
// event of several days keeps its length from the new first date.
std::vector<std::int64_t> move_following(std::int64_t id, Date from, Date to,
                                         const std::optional<NewStart>& start) {
    const database::EventRecord series = stored_series(id);
    database::EventFields fields =
        shifted(with_start(database::fields_of(series), start), date::days_between(start_of(series), to));
    fields.rule =
        recurrence::rule_moved(database::rule_from(series, from), from, to, !series.start_time.empty());
    return store_following(id, from, to, fields);
}

// Every date of the series moved by as many days as `from` moved to `to`,
// all in one transaction. Its last day (for a series of several days) and
// its time are written while they fit the first date: before a move later,
// after a move earlier.
void move_all(std::int64_t id, Date from, Date to, const std::optional<NewStart>& start) {
    database::Batch batch("move_series");
    const database::EventRecord series = stored_series(id);
    const Date first = start_of(series);
    const long long days = date::days_between(from, to);
    const Date moved = date::add_days(first, days);
    const bool refit = !series.end_date.empty() || (start && start->time != series.start_time);
    const auto write_refit = [&] {
        const database::EventRecord now = stored_series(id);
        database::update_event(id, start_of(now), shifted(with_start(database::fields_of(now), start), days));
    };
    if (refit && days > 0)
        write_refit();
    if (moved != first) {
        database::move_series(id, moved,
                              recurrence::rule_moved(series.rule, first, moved, !series.start_time.empty()));
    }
    if (refit && days <= 0)
        write_refit();
    batch.commit();
}

// An event of several days shown on a later day moves by its first day.
void to_first_day(const database::EventRecord& event, Date& from, Date& to) {
    const std::optional<Date> first = date::parse_date_key(event.start_date);
    if (!first || *first == from)
        return;
    to = date::add_days(*first, date::days_between(from, to));
    from = *first;
}

}  // namespace

std::optional<SeriesScope> ask_series_scope(QWidget* parent, const QString& question) {
    const int answer = ask(parent, question,
                           {lang::t(u"scope_this"_s), lang::t(u"scope_following"_s),
                            lang::t(u"scope_series"_s), lang::t(u"dlg_cancel"_s)});
    switch (answer) {
        case 0:
            return SeriesScope::this_one;
        case 1:
            return SeriesScope::following;
        case 2:
            return SeriesScope::all;
        default:
            return std::nullopt;
    }
}

std::vector<std::int64_t> store_following(std::int64_t series_id, Date from, Date d,
                                          const database::EventFields& fields) {
    if (from <= start_of(stored_series(series_id))) {
        database::update_event(series_id, d, fields);
        return {};
    }
    return {database::split_series(series_id, from, d, fields)};
}

bool move_event(QWidget* parent, const database::EventRecord& event, Date from, Date to,
                const std::optional<NewStart>& start) {
    const bool retimed = start && !event.start_time.empty() && start->time != event.start_time;
    if (from == to && !retimed)
        return false;
    to_first_day(event, from, to);
    const long long days = date::days_between(from, to);
    if (event.rule.empty()) {
        event_undo().run({event.id}, [&] {
            database::update_event(event.id, to,
                                   shifted(with_start(database::fields_of(event), start), days));
            return std::vector<std::int64_t>{};
        });
        return true;
    }
    const std::optional<SeriesScope> scope = ask_series_scope(
        parent,
        lang::t(u"ask_scope_move"_s, {{u"title"_s, qt_text(event.title)}, {u"date"_s, lang::fmt_date(to)}}));
    if (!scope)
        return false;
    event_undo().run({event.id}, [&]() -> std::vector<std::int64_t> {
        switch (*scope) {
            case SeriesScope::this_one: {
                database::EventFields fields = shifted(with_start(database::fields_of(event), start), days);
                fields.rule.clear();
                return {database::change_occurrence(event.id, from, to, fields)};
            }
            case SeriesScope::following:
                return move_following(event.id, from, to, start);
            case SeriesScope::all:
                move_all(event.id, from, to, start);
                break;
        }
        return {};
    });
    return true;
}

}  // namespace harnoly::ui
