// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The preaching map: for each book of the Bible and each year, how many
// sermons named a passage of the book, and which sermons they were.
#pragma once

#include "core/calendar/date.hpp"

#include <string>
#include <vector>

namespace harnoly::preaching_map {

// The most years one map covers.
inline constexpr int kMaxYears = 200;

struct Coverage {
    int from_year = 0, to_year = 0;
    // Sermons naming the book that year, at (year - from_year) * 66 + book.
    std::vector<int> counts;

    int years() const { return to_year - from_year + 1; }
    int count(int book, int year) const;
    // Sermons naming the book in the whole span (a sermon counts once a year).
    int total(int book) const;
    int highest() const;
    // The books no sermon of the span names, in canon order.
    std::vector<int> unpreached() const;
};

// Throws std::invalid_argument for a span reversed, outside the supported
// years or longer than kMaxYears, std::runtime_error naming the file.
Coverage coverage(int from_year, int to_year);

struct SermonLine {
    Date date;
    std::string title;
    std::string first_line;
};

// The sermons of `year` naming a passage of `book` (index into bible::kBooks), by date.
std::vector<SermonLine> sermons_naming(int book, int year);

}  // namespace harnoly::preaching_map
