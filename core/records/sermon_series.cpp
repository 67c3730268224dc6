// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/records/sermon_series.hpp"

#include "core/calendar/bible_books.hpp"
#include "core/calendar/passage_finder.hpp"
#include "core/records/db_access.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace harnoly::series {
namespace {

using liturgical::NameKind;

// The days whose own readings a congregation expects to hear, series or not.
constexpr std::array kOwnReadings{NameKind::christmas_day,   NameKind::epiphany,    NameKind::baptism,
                                  NameKind::transfiguration, NameKind::palm_sunday, NameKind::easter_day,
                                  NameKind::pentecost,       NameKind::trinity,     NameKind::christ_the_king,
                                  NameKind::special_sunday};

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a Hangul syllable of three
// bytes counts as one. The text is not checked to be valid UTF-8.
std::size_t code_points(std::string_view text) {
    return static_cast<std::size_t>(
        std::ranges::count_if(text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// add binds and read_row reads by position in this order, so a column moved here has to move in
// both.
constexpr const char* kColumns =
    "id, name, first_sunday, sundays, passage, book, from_chapter, from_verse, to_chapter, to_verse";

// Rebuilds a Series from a row in kColumns' order, or gives none when a limit checked here is
// broken, which makes all() skip the row instead of failing. Chapters and verses are taken as
// stored.
std::optional<Series> read_row(SQLite::Statement& row) {
    const auto first = date::parse_date_key(row.getColumn(2).getString());
    const int sundays = row.getColumn(3).getInt();
    const int book = row.getColumn(5).getInt();
    // `book` is a zero-based index into bible::kBooks, so its size is already out of range.
    if (!first || !date::is_sunday(*first) || sundays < 1 || sundays > kMaxSundays || book < 0 ||
        book >= static_cast<int>(bible::kBooks.size()))
        return std::nullopt;
    Series series{row.getColumn(0).getInt64(),
                  row.getColumn(1).getString(),
                  *first,
                  sundays,
                  row.getColumn(4).getString(),
                  scripture::Passage{book, row.getColumn(6).getInt(), row.getColumn(7).getInt(),
                                     row.getColumn(8).getInt(), row.getColumn(9).getInt()}};
    if (series.name.empty() || code_points(series.name) > kMaxNameLength)
        return std::nullopt;
    return series;
}

}  // namespace

// Whole weeks since the first Sunday, plus one: 14 days after it gives 14 / 7 + 1 = week 3, or
// none if the series has only 2 Sundays. The test for negative days is needed because -7 % 7 is 0
// too and would come out as week 0.
std::optional<int> Series::week_of(Date d) const {
    const long long days = date::days_between(first_sunday, d);
    if (days < 0 || days % 7 != 0 || days / 7 >= sundays)
        return std::nullopt;
    return static_cast<int>(days / 7) + 1;
}

// The checks run in order and the first that fails throws, so a plan with several problems reports
// one of them. The result has id 0, and the name is kept as given, with white space around it.
Series make_series(std::string_view name, Date first_sunday, int sundays, std::string_view passage_text) {
    // A name of nothing but white space counts as empty.
    if (name.find_first_not_of(" \t\r\n") == std::string_view::npos)
        throw SeriesError(Problem::empty_name, "series: the name is empty");
    if (code_points(name) > kMaxNameLength)
        throw SeriesError(Problem::long_name, "series: the name is longer than " +
                                                  std::to_string(kMaxNameLength) + " characters");
    if (!date::is_sunday(first_sunday))
        throw SeriesError(Problem::not_a_sunday,
                          "series: " + date::date_key(first_sunday) + " is not a Sunday");
    if (sundays < 1 || sundays > kMaxSundays)
        throw SeriesError(Problem::sundays_out_of_range, "series: " + std::to_string(sundays) +
                                                             " Sundays is not between 1 and " +
                                                             std::to_string(kMaxSundays));
    // The parsed passage is stored beside the user's own wording, which is not rebuilt from it.
    const auto passage = scripture::parse_book_or_passage(passage_text);
    if (!passage)
        throw SeriesError(Problem::no_passage, "series: \"" + std::string(passage_text) +
                                                   "\" is neither a book of the Bible nor one passage of it");
    return Series{0, std::string(name), first_sunday, sundays, std::string(passage_text), *passage};
}

// Stores `s` without repeating make_series' checks; a row that breaks read_row's limits would be
// written but then left out of all(). The id in `s` is ignored.
std::int64_t add(const Series& s) {
    return database::access::write("add_series", s.name, [&](SQLite::Database& db) {
        // The id goes in as NULL, so the nine bindings start at name.
        SQLite::Statement insert(db, std::string("INSERT INTO sermon_series (") + kColumns +
                                         ") VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        insert.bind(1, s.name);
        insert.bind(2, date::date_key(s.first_sunday));
        insert.bind(3, s.sundays);
        insert.bind(4, s.passage_text);
        insert.bind(5, s.passage.book);
        insert.bind(6, s.passage.from_chapter);
        insert.bind(7, s.passage.from_verse);
        insert.bind(8, s.passage.to_chapter);
        insert.bind(9, s.passage.to_verse);
        insert.exec();
        // Read inside the same callback, before another insert on this connection can replace it.
        return db.getLastInsertRowid();
    });
}

// An id that is not stored deletes nothing and is not reported.
void remove(std::int64_t id) {
    database::access::write("remove_series", std::to_string(id), [&](SQLite::Database& db) {
        SQLite::Statement del(db, "DELETE FROM sermon_series WHERE id = ?");
        del.bind(1, id);
        del.exec();
    });
}

std::vector<Series> all() {
    return database::access::run("list_series", "", [](SQLite::Database& db) {
        // The id settles the order of series that start on the same Sunday.
        SQLite::Statement select(
            db, std::string("SELECT ") + kColumns + " FROM sermon_series ORDER BY first_sunday, id");
        std::vector<Series> found;
        while (select.executeStep()) {
            if (auto series = read_row(select))
                found.push_back(std::move(*series));
        }
        return found;
    });
}

// Reads every stored series and filters with week_of, so each call costs a full read of the table.
// Series that overlap on `d` are all returned, in the order of all().
std::vector<std::pair<Series, int>> on(Date d) {
    std::vector<std::pair<Series, int>> found;
    for (Series& s : all()) {
        if (const auto week = s.week_of(d))
            found.emplace_back(std::move(s), *week);
    }
    return found;
}

// A kind listed in kOwnReadings comes first and keeps the day's own name. Otherwise the first
// observance stands for the day as a special_sunday, and further ones are not reported. The date
// is not checked to be a Sunday.
std::optional<Crossing> crossing_on(Date sunday) {
    const liturgical::LiturgicalDay day = liturgical::get_liturgical_day(sunday);
    if (std::ranges::find(kOwnReadings, day.special.kind) != kOwnReadings.end())
        return Crossing{sunday, day.special};
    if (!day.observances.empty())
        return Crossing{sunday, liturgical::DayName{NameKind::special_sunday, day.observances.front()}};
    return std::nullopt;
}

std::vector<Crossing> crossings(const Series& series) {
    std::vector<Crossing> found;
    // Steps a week at a time up to last_sunday(): 3 Sundays give offsets of 0, 7 and 14 days.
    for (int week = 0; week < series.sundays; ++week) {
        if (const auto crossing = crossing_on(date::add_days(series.first_sunday, 7LL * week)))
            found.push_back(*crossing);
    }
    return found;
}

}  // namespace harnoly::series
