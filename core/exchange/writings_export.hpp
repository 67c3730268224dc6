// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The pastor's writings as Markdown, readable without the program: one file
// per month with each day's notes and sermon under a heading naming the day
// in the church year and its readings.
#pragma once

#include "core/calendar/date.hpp"
#include "core/calendar/day_names.hpp"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace harnoly::writings_export {

// At most this many skipped keys are listed; `skipped` counts them all.
inline constexpr std::size_t kMaxListedSkips = 20;

struct Exported {
    std::vector<std::filesystem::path> files;  // written, by month
    // Stored writings under a key that is no date (a restored or hand-made
    // file), which no month holds: how many, and the first of their keys
    // with control characters escaped.
    std::size_t skipped = 0;
    std::vector<std::string> skipped_keys;
};

// Writes "YYYY-MM.md" into `dir` (created when missing) for every month from
// `from` to `to` with a note or a sermon holding more than white space, each
// file whole or not at all. The texts are written as stored, but for a
// backslash before a line that would read as a heading or a front-matter
// fence and line breaks in a title made spaces (see markdown_text.hpp).
// Readings are named when `with_readings`. Throws std::runtime_error naming
// the records file or the output file.
Exported export_months(Date from, Date to, const std::filesystem::path& dir, names::Lang lang,
                       bool with_readings);

}  // namespace harnoly::writings_export
