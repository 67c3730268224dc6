// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The pastor's writings as Markdown, readable without the program: one file
// per month with each day's notes and sermon under a heading naming the day
// in the church year and its readings.
#pragma once

#include "core/calendar/date.hpp"
#include "core/calendar/day_names.hpp"

#include <filesystem>
#include <vector>

namespace harnoly::writings_export {

// Writes "YYYY-MM.md" into `dir` (created when missing) for every month from
// `from` to `to` with a note or a sermon holding more than white space, each
// file whole or not at all; the texts are written exactly as stored. Readings
// are named when `with_readings`. Returns the files written, by month.
// Throws std::runtime_error naming the records file or the output file.
std::vector<std::filesystem::path> export_months(Date from, Date to, const std::filesystem::path& dir,
                                                 names::Lang lang, bool with_readings);

}  // namespace harnoly::writings_export
