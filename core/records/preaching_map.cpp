// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/records/preaching_map.hpp"

#include "core/calendar/bible_books.hpp"
#include "core/records/db_access.hpp"
#include "core/records/sermon_text_parts.hpp"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace harnoly::preaching_map {
namespace {

// Books are numbered from 0 to kBooks - 1. This is also the width of one year's row in
// Coverage::counts, so reading and writing the table must both use it.
constexpr int kBooks = static_cast<int>(bible::kBooks.size());

// For 2026 this is "2026-01-01" and end_key gives "2026.", as the full stop follows the hyphen in
// ASCII. The upper bound therefore needs no 1 January of the next year, which the year 9999 could
// not supply.
std::string first_key(int year) { return date::date_key(date::make(year, 1, 1)); }

// The first key past `year`: "YYYY." sorts after every "YYYY-MM-DD".
std::string end_key(int year) { return first_key(year).substr(0, 4) + "."; }

// Both years are known to be supported before they are subtracted, and the limit on the span also
// bounds the table coverage() allocates. The widest span allowed has to_year - from_year equal to
// kMaxYears - 1.
void check_span(int from_year, int to_year) {
    if (!date::year_supported(from_year) || !date::year_supported(to_year) || to_year < from_year ||
        to_year - from_year >= kMaxYears) {
        throw std::invalid_argument("preaching map: the years " + std::to_string(from_year) + " to " +
                                    std::to_string(to_year) + " are not a span of 1 to " +
                                    std::to_string(kMaxYears) + " years within 1 to 9999");
    }
}

}  // namespace

// A book or year outside the table counts as 0 instead of being an error.
int Coverage::count(int book, int year) const {
    if (book < 0 || book >= kBooks || year < from_year || year > to_year)
        return 0;
    // One row per year, one column per book: with from_year 2020, book 5 in 2022 is at 2 * kBooks
    // + 5.
    return counts[static_cast<std::size_t>((year - from_year) * kBooks + book)];
}

// Each date belongs to one year, so adding up the years counts no day twice.
int Coverage::total(int book) const {
    int sum = 0;
    for (int year = from_year; year <= to_year; ++year)
        sum += count(book, year);
    return sum;
}

// The maximum of an empty range is undefined, hence the test.
int Coverage::highest() const { return counts.empty() ? 0 : std::ranges::max(counts); }

std::vector<int> Coverage::unpreached() const {
    std::vector<int> books;
    for (int book = 0; book < kBooks; ++book) {
        if (total(book) == 0)
            books.push_back(book);
    }
    return books;
}

Coverage coverage(int from_year, int to_year) {
    check_span(from_year, to_year);
    // Every count starts at 0, because the query returns no row for a book that no sermon of a
    // year names.
    Coverage map{from_year, to_year,
                 std::vector<int>(static_cast<std::size_t>((to_year - from_year + 1) * kBooks))};
    database::access::run(
        "coverage", std::to_string(from_year) + "-" + std::to_string(to_year), [&](SQLite::Database& db) {
            // DISTINCT counts days, not passages: a sermon naming three passages of one book adds
            // 1.
            SQLite::Statement select(db,
                                     "SELECT substr(date_key, 1, 4), book, count(DISTINCT date_key)"
                                     " FROM sermon_passages WHERE date_key >= ? AND date_key < ?"
                                     " GROUP BY 1, 2");
            select.bind(1, first_key(from_year));
            select.bind(2, end_key(to_year));
            while (select.executeStep()) {
                const std::string year_text = select.getColumn(0).getString();
                int year = 0;
                // Text without leading digits leaves `year` at 0, which the range test below
                // drops.
                std::from_chars(year_text.data(), year_text.data() + year_text.size(), year);
                const int book = select.getColumn(1).getInt();
                // The index is computed from stored values, so a row outside the table has to be
                // skipped before it is used.
                if (year >= from_year && year <= to_year && book >= 0 && book < kBooks)
                    map.counts[static_cast<std::size_t>((year - from_year) * kBooks + book)] =
                        select.getColumn(2).getInt();
            }
        });
    return map;
}

std::vector<SermonLine> sermons_naming(int book, int year) {
    check_span(year, year);
    return database::access::run("sermons_naming", std::to_string(year), [&](SQLite::Database& db) {
        // Choosing the dates in a subquery lists a sermon once, however many passages of the book
        // it names; a join would repeat it for each.
        SQLite::Statement select(db, "SELECT s.date_key, coalesce(s.title, ''), " +
                                         std::string(database::sermon_parts::kTextHead) +
                                         " FROM sermon_texts s WHERE s.date_key IN (SELECT date_key FROM"
                                         " sermon_passages WHERE book = ? AND date_key >= ? AND date_key < ?)"
                                         " ORDER BY s.date_key");
        select.bind(1, book);
        select.bind(2, first_key(year));
        select.bind(3, end_key(year));
        std::vector<SermonLine> lines;
        while (select.executeStep()) {
            if (const auto when = date::parse_date_key(select.getColumn(0).getString()))
                lines.push_back({*when, select.getColumn(1).getString(),
                                 database::sermon_parts::first_line(select.getColumn(2).getString())});
        }
        return lines;
    });
}

}  // namespace harnoly::preaching_map
