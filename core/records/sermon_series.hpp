// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Sermon series: a named run of Sundays through a book or a passage, kept
// in the records file (table sermon_series).
#pragma once

#include "core/calendar/date.hpp"
#include "core/calendar/liturgical.hpp"
#include "core/calendar/scripture.hpp"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace harnoly::series {

inline constexpr int kMaxSundays = 104;
inline constexpr std::size_t kMaxNameLength = 100;  // code points

struct Series {
    std::int64_t id = 0;  // 0 until stored
    std::string name;
    Date first_sunday;
    int sundays = 1;
    std::string passage_text;  // as the user wrote it: "로마서", "Rom 5-8"
    scripture::Passage passage;

    Date last_sunday() const { return date::add_days(first_sunday, 7LL * (sundays - 1)); }
    // 1 for the first Sunday; none for a day that is not one of its Sundays.
    std::optional<int> week_of(Date d) const;
};

// What keeps a planned series from being one.
enum class Problem { empty_name, long_name, not_a_sunday, sundays_out_of_range, no_passage };

struct SeriesError : std::invalid_argument {
    SeriesError(Problem problem, const std::string& what) : std::invalid_argument(what), problem(problem) {}
    Problem problem;
};

// A checked series. Throws SeriesError saying what is wrong: an empty name
// or one longer than kMaxNameLength, a first day that is not a Sunday, a
// count outside 1..kMaxSundays, or a passage that is neither a book nor one
// passage of it.
Series make_series(std::string_view name, Date first_sunday, int sundays, std::string_view passage_text);

// Stores `series` and returns its id. Throws std::runtime_error naming the file.
std::int64_t add(const Series& series);
void remove(std::int64_t id);
// Every stored series, by first Sunday; rows the file holds in a form this
// program would not write are left out.
std::vector<Series> all();
// The series whose Sundays include `d`, with d's week in it.
std::vector<std::pair<Series, int>> on(Date d);

// A Sunday of the series that is a feast or a special Sunday, whose own
// readings would usually be preached.
struct Crossing {
    Date date;
    liturgical::DayName name;
};
std::vector<Crossing> crossings(const Series& series);
// The same for one Sunday, series or not; none for a day of its own readings' kind.
std::optional<Crossing> crossing_on(Date sunday);

}  // namespace harnoly::series
