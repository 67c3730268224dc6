// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/records/preaching_history.hpp"

#include "core/calendar/liturgical.hpp"
#include "core/records/db_access.hpp"
#include "core/records/sermon_text_parts.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

namespace harnoly::history {
namespace {

using liturgical::LiturgicalDay;
namespace parts = database::sermon_parts;

// A key's Sunday moves with Easter by at most five weeks from year to year;
// the days around the same date in an earlier year hold it.
constexpr int kWindowDays = 42;
// The year letters A, B and C come round every three years, so same_readings steps back by this
// much and skips the years between.
constexpr int kCycleYears = 3;

// Year tables, built once per lookup for each year it touches.
class Days {
public:
    // The table is chosen by the calendar year of `d`, so a window that runs over New Year uses
    // two of them.
    LiturgicalDay at(Date d) {
        const int year = date::year_of(d);
        auto it = _years.find(year);
        if (it == _years.end())
            it = _years.emplace(year, easter::get_year_dates(year)).first;
        return liturgical::get_liturgical_day(d, it->second);
    }

private:
    std::map<int, easter::YearDates> _years;
};

// Only 29 February can land on a day that does not exist, and it becomes the month's last: 29
// February 2024 less 3 years is 28 February 2021, while less 12 it stays 29 February 2012.
Date years_back(Date d, int years) {
    const std::chrono::year_month_day shifted{d.year() - std::chrono::years{years}, d.month(), d.day()};
    return shifted.ok() ? shifted : Date{shifted.year() / d.month() / std::chrono::last};
}

// Date keys sort as text in date order, so min() finds the earliest. Over no rows it still returns
// one row, holding NULL, which is why the null test and not executeStep tells that no sermon is
// written.
std::optional<int> earliest_sermon_year(SQLite::Database& db) {
    SQLite::Statement select(
        db, "SELECT min(date_key) FROM sermon_texts WHERE " + std::string(parts::kWrittenCondition));
    if (!select.executeStep() || select.getColumn(0).isNull())
        return std::nullopt;
    const auto first = date::parse_date_key(select.getColumn(0).getString());
    return first ? std::optional(date::year_of(*first)) : std::nullopt;
}

// For each cycle back, reads the sermons within kWindowDays of the same date and keeps those whose
// own day has d's key and year letter. For Easter 2024 (31 March) the first centre is 31 March
// 2021, and Easter of that year, 4 April, lies in the window. The windows are years apart and so
// cannot overlap: no date comes twice, and reading each one backwards keeps the whole list newest
// first.
std::vector<Entry> same_readings(SQLite::Database& db, Date d, const LiturgicalDay& day) {
    std::vector<Entry> entries;
    const std::string key = day.lectionary_key();
    const std::optional<int> earliest = earliest_sermon_year(db);
    if (key.empty() || !earliest)
        return entries;
    SQLite::Statement select(
        db, std::string("SELECT date_key FROM sermon_texts WHERE date_key BETWEEN ? AND ? AND ") +
                parts::kWrittenCondition + " ORDER BY date_key DESC");
    Days days;
    // The window reaches into the neighbouring years, hence both margins. From 20 December 2026
    // the first centre is 20 December 2023 and its window ends on 31 January 2024, so with 2024 as
    // the earliest year, 2023 must still be searched. At the lower end, the year before the
    // centre's must still be a supported one.
    for (int back = kCycleYears; date::year_of(d) - back >= std::max(*earliest - 1, date::kMinYear + 1);
         back += kCycleYears) {
        const Date center = years_back(d, back);
        // SQLite refuses new bindings on a statement that has been stepped and not reset.
        select.reset();
        select.bind(1, date::date_key(date::add_days(center, -kWindowDays)));
        select.bind(2, date::date_key(date::add_days(center, kWindowDays)));
        while (select.executeStep()) {
            const auto when = date::parse_date_key(select.getColumn(0).getString());
            if (!when)
                continue;
            const LiturgicalDay then = days.at(*when);
            // Title, first line and passage stay empty here; fill_texts adds the first two once
            // the list is complete.
            if (then.reads_its_own() && then.lectionary_key() == key && then.year_letter == day.year_letter)
                entries.push_back({*when, Reason::same_readings, {}, {}, {}});
        }
    }
    return entries;
}

// Parameter 2, the date limit, is bound once by shared_passages and survives the reset. Two
// passages overlap when each starts no later than the other ends: for a reading of 3:1-17, a
// sermon on 3:16-21 matches, since 3:16 is not after 3:17 and 3:21 is not before 3:1.
void add_shared(SQLite::Statement& select, const scripture::Passage& reading, std::map<Date, Entry>& found) {
    select.reset();
    select.bind(1, reading.book);
    select.bind(3, parts::position(reading.from_chapter, reading.from_verse));
    select.bind(4, parts::position(reading.to_chapter, reading.to_verse));
    while (select.executeStep()) {
        const auto when = date::parse_date_key(select.getColumn(0).getString());
        // The first match for a date stays, so the earlier reading wins, and within one reading
        // the passage with the lower rowid.
        if (!when || found.contains(*when))
            continue;
        const scripture::Passage named{reading.book, select.getColumn(1).getInt(),
                                       select.getColumn(2).getInt(), select.getColumn(3).getInt(),
                                       select.getColumn(4).getInt()};
        found.emplace(*when, Entry{*when, Reason::shared_passage, named, {}, {}});
    }
}

// The strict comparison leaves out d's own sermon. The map gathers the matches of all readings by
// date, oldest first, so it is read from its end to give the newest first.
std::vector<Entry> shared_passages(SQLite::Database& db, Date d,
                                   const std::vector<scripture::Passage>& readings) {
    SQLite::Statement select(db, std::string("SELECT p.date_key, p.from_chapter, p.from_verse, p.to_chapter,"
                                             " p.to_verse FROM sermon_passages p WHERE p.book = ?1 AND"
                                             " p.date_key < ?2 AND ") +
                                     parts::kStartPosition + " <= ?4 AND " + parts::kEndPosition +
                                     " >= ?3 ORDER BY p.date_key DESC, p.rowid");
    select.bind(2, date::date_key(d));
    std::map<Date, Entry> found;
    for (const scripture::Passage& reading : readings)
        add_shared(select, reading, found);
    std::vector<Entry> entries;
    for (auto it = found.rbegin(); it != found.rend(); ++it)
        entries.push_back(std::move(it->second));
    return entries;
}

// The title and first line of each listed sermon, read for those alone: a
// sermon's text is the larger part of the file.
void fill_texts(SQLite::Database& db, std::vector<Entry>& entries) {
    SQLite::Statement select(db, "SELECT coalesce(s.title, ''), " + std::string(parts::kTextHead) +
                                     " FROM sermon_texts s WHERE s.date_key = ?");
    // An entry whose date has no row in sermon_texts keeps an empty title and first line.
    for (Entry& entry : entries) {
        select.reset();
        select.bind(1, date::date_key(entry.date));
        if (select.executeStep()) {
            entry.title = select.getColumn(0).getString();
            entry.first_line = parts::first_line(select.getColumn(1).getString());
        }
    }
}

}  // namespace

std::vector<Entry> before_on(Date d, const std::vector<scripture::Passage>& readings) {
    const LiturgicalDay day = liturgical::get_liturgical_day(d);
    // Decided before the records file is used at all.
    if (!day.reads_its_own())
        return {};
    return database::access::run("before_on", date::date_key(d), [&](SQLite::Database& db) {
        std::vector<Entry> entries = same_readings(db, d, day);
        // A sermon found both ways keeps its same_readings entry, and the shared passage is
        // dropped.
        std::set<Date> listed;
        for (const Entry& entry : entries)
            listed.insert(entry.date);
        for (Entry& entry : shared_passages(db, d, readings)) {
            if (!listed.contains(entry.date))
                entries.push_back(std::move(entry));
        }
        fill_texts(db, entries);
        return entries;
    });
}

// The passages come in the order of kReadingFields. Passed on to before_on, that order decides
// which passage is shown for a sermon that matches several readings.
std::vector<scripture::Passage> reading_passages(const lectionary::ReadingSet& readings) {
    std::vector<scripture::Passage> passages;
    for (const auto& [field, member] : lectionary::kReadingFields) {
        const std::optional<std::string>& reading = readings.*member;
        if (!reading)
            continue;
        try {
            for (const scripture::Passage& p : scripture::parse_reading(*reading))
                passages.push_back(p);
        } catch (const std::invalid_argument&) {
            // A reading the file misspells is left out of the comparison, not the whole day.
        }
    }
    return passages;
}

}  // namespace harnoly::history
