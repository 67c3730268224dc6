// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// "Before on these readings": the sermons preached on a Sunday or feast's
// readings in earlier cycles of the lectionary, and those on any passage
// the day reads.
#pragma once

#include "core/calendar/date.hpp"
#include "core/calendar/lectionary.hpp"
#include "core/calendar/scripture.hpp"

#include <string>
#include <vector>

namespace harnoly::history {

enum class Reason { same_readings, shared_passage };

struct Entry {
    Date date;
    Reason reason = Reason::same_readings;
    // For a shared passage: the passage the sermon names that the day reads.
    scripture::Passage passage;
    std::string title;
    std::string first_line;  // the text's first line holding more than white space, cut short
};

// The first line's length at most, in code points.
inline constexpr std::size_t kFirstLineLength = 120;

// The sermons before `d`: first those on the days that had d's lectionary key
// in earlier cycles (3, 6, 9... years back), newest first; then those naming a
// passage that overlaps one of `readings` (verse by verse), newest first.
// None when d is neither a Sunday nor a feast with readings of its own.
// A sermon is listed once. Throws std::runtime_error naming the file.
std::vector<Entry> before_on(Date d, const std::vector<scripture::Passage>& readings);

// The passages of an entry's four readings, alternatives included; a
// reading that cannot be read adds none.
std::vector<scripture::Passage> reading_passages(const lectionary::ReadingSet& readings);

}  // namespace harnoly::history
