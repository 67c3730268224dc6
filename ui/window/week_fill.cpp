// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/week_fill.hpp"

#include "core/calendar/easter.hpp"
#include "core/calendar/liturgical.hpp"
#include "core/korean/holidays.hpp"
#include "core/korean/korean_day_text.hpp"
#include "text/lang.hpp"
#include "text/lang_terms.hpp"
#include "text/qt_text.hpp"
#include "text/today.hpp"

#include <QStringList>

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

namespace harnoly::ui::week {
namespace {

// Builds a week's Fill in steps that depend on their order. The dates set by name_days() are the
// keys place_events() looks events up by; it splits them into bars for whole days and blocks in
// the hours. lay_lanes() then sorts the bars and gives each a lane, which count_hidden() needs to
// tell the drawn ones from the rest. Until that last step, Day::hidden holds the day's full count
// of events.
void name_days(Fill& fill) {
    std::map<int, easter::YearDates> years;  // a week may reach into the next year
    const Date today_date = today();
    for (int i = 0; i < kDays; ++i) {
        Day& day = fill.days[static_cast<std::size_t>(i)];
        day.date = date::add_days(fill.sunday, i);
        day.is_today = day.date == today_date;
        const int year = date::year_of(day.date);
        auto found = years.find(year);
        if (found == years.end())
            found = years.emplace(year, easter::get_year_dates(year)).first;
        const liturgical::LiturgicalDay church_day = liturgical::get_liturgical_day(day.date, found->second);
        day.liturgical = QColor::fromString(qt_text(church_day.liturgical_color().hex));
        const QString name = lang::day_name(church_day);
        QStringList names = lang::observance_texts(church_day);
        if (!name.isEmpty())
            names.prepend(name);
        day.name = names.join(u'\n');
        day.holidays = qt_text(korean_day::holiday_names(holidays::of_year(year)->on(day.date), lang::is_en(),
                                                         "\n", name.toStdString()));
    }
}

int column_of(const Fill& fill, const std::string& key, int fallback) {
    const std::optional<Date> d = date::parse_date_key(key);
    if (!d)
        return fallback;
    // Cuts a run to the week shown: with Sunday on the 8th, an event from the 5th to the 10th
    // gives -3 and 2, so its bar covers columns 0 to 2. The clamp comes before the cast, so a
    // distant date cannot overflow an int.
    return static_cast<int>(std::clamp<long long>(date::days_between(fill.sunday, *d), 0, kDays - 1));
}

// An event of several days comes once per day it covers: it is drawn once,
// from its first day in the week to its last.
void add_whole_days(Fill& fill, const database::EventRecord& event, int day,
                    std::map<std::pair<std::int64_t, std::string>, std::size_t>& seen) {
    // The first day is part of the key, so records with the same id but different first days get a
    // bar each.
    const auto key = std::pair{event.id, event.start_date.empty() ? event.date_key : event.start_date};
    if (seen.contains(key))
        return;
    seen.emplace(key, fill.whole_days.size());
    Placed placed{.event = event};
    placed.first = event.start_date.empty() ? day : column_of(fill, event.start_date, day);
    placed.last = event.end_date.empty() ? placed.first : column_of(fill, event.end_date, day);
    // An end before the start still gives a bar of one day, on the first.
    placed.last = std::max(placed.last, placed.first);
    fill.whole_days.push_back(std::move(placed));
}

void add_timed(Fill& fill, const database::EventRecord& event, int day) {
    Placed placed{.event = event, .first = day, .last = day};
    // A start time that cannot be read puts the block at midnight.
    placed.start = minutes_of(event.start_time).value_or(0);
    const std::optional<int> end = minutes_of(event.end_time);
    placed.end = std::clamp(end.value_or(placed.start + kDefaultMinutes), placed.start + kShortestMinutes,
                            kDayMinutes);
    fill.timed.push_back(std::move(placed));
}

void place_events(Fill& fill, const std::map<std::string, database::DayEvents>& events) {
    std::map<std::pair<std::int64_t, std::string>, std::size_t> seen;
    std::array<std::vector<std::size_t>, kDays> timed_of_day;
    for (int day = 0; day < kDays; ++day) {
        Day& shown = fill.days[static_cast<std::size_t>(day)];
        const auto found = events.find(date::date_key(shown.date));
        if (found == events.end())
            continue;
        shown.hidden = found->second.count;
        for (const database::EventRecord& event : found->second.first) {
            if (in_all_day_row(event)) {
                add_whole_days(fill, event, day, seen);
                continue;
            }
            // The index is noted before add_timed() appends, so it is the one the new entry gets.
            // Indices stay valid while the vector grows, where pointers would not.
            timed_of_day[static_cast<std::size_t>(day)].push_back(fill.timed.size());
            add_timed(fill, event, day);
        }
    }
    // Each day is arranged on its own, so blocks share the width only with others of the same day.
    // places[k] answers spans[k], and of_day[k] leads back to the entry in fill.timed.
    for (const std::vector<std::size_t>& of_day : timed_of_day) {
        std::vector<Span> spans;
        for (std::size_t i : of_day)
            spans.push_back({fill.timed[i].start, fill.timed[i].end});
        const std::vector<SideBySide> places = side_by_side(spans);
        for (std::size_t k = 0; k < of_day.size(); ++k)
            fill.timed[of_day[k]].place = places[k];
    }
}

// Longer runs first, so that they keep the top lanes.
void lay_lanes(Fill& fill) {
    std::ranges::stable_sort(fill.whole_days, [](const Placed& a, const Placed& b) {
        // The lengths are swapped between the two sides to put the longer first. If a covers three
        // days and b one, both from Monday, the tuples are (1, 0) and (1, 2), so a comes first.
        // Equal runs keep their order.
        return std::tuple(a.first, b.last - b.first) < std::tuple(b.first, a.last - a.first);
    });
    std::vector<DayRun> runs;
    for (const Placed& placed : fill.whole_days)
        runs.push_back({placed.first, placed.last});
    // The lanes come back in the order of the runs, so whole_days must not be sorted again between
    // here and the loop below.
    const std::vector<int> lanes = lanes_of(runs);
    for (std::size_t i = 0; i < lanes.size(); ++i)
        fill.whole_days[i].lane = lanes[i];
}

// What each day counts beyond what is drawn on it.
void count_hidden(Fill& fill) {
    std::array<std::size_t, kDays> drawn{};
    for (const Placed& placed : fill.whole_days) {
        // Counted on every day it covers, as the records count it.
        if (placed.lane < kShownLanes) {
            for (int day = placed.first; day <= placed.last; ++day)
                ++drawn[static_cast<std::size_t>(day)];
        }
    }
    // Every timed event read counts as drawn; only bars can be left out for want of a lane.
    for (const Placed& placed : fill.timed)
        ++drawn[static_cast<std::size_t>(placed.first)];
    for (std::size_t day = 0; day < drawn.size(); ++day) {
        std::size_t& hidden = fill.days[day].hidden;
        // The counts are unsigned, so the comparison keeps the subtraction from wrapping below 0.
        // A day with 6 events, five of them bars in lanes 0 to 4 and one timed, has 5 drawn and 1
        // hidden.
        hidden = hidden > drawn[day] ? hidden - drawn[day] : 0;
    }
}

}  // namespace

bool in_all_day_row(const database::EventRecord& event) {
    // Any end date sends an event to the row, even with a start time. WeekDrag asks the same
    // question, so such an event never takes a new time when dropped in the hours.
    return event.start_time.empty() || !event.end_date.empty();
}

Fill gather(Date sunday) {
    Fill fill;
    fill.sunday = sunday;
    name_days(fill);
    const auto events = database::get_day_events(sunday, date::add_days(sunday, kDays - 1), kReadPerDay);
    place_events(fill, events);
    lay_lanes(fill);
    count_hidden(fill);
    return fill;
}

}  // namespace harnoly::ui::week
