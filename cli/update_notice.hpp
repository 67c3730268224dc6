// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// What opening the records tells the user on standard error: one line when
// bringing the file up to date takes longer than a moment, and the notice of
// a file opened read-only or cleared of schema objects it should not hold.
#pragma once

#include "core/records/database.hpp"

#include <chrono>
#include <filesystem>
#include <ostream>

namespace harnoly::cli {

inline constexpr std::chrono::milliseconds kMoment{500};

// A progress report that writes its one line to `err` once `after` has passed.
database::ProgressReport progress_line(std::ostream& err, const std::filesystem::path& records,
                                       std::chrono::milliseconds after = kMoment);

void report_opened(std::ostream& err, const database::OpenResult& opened);

}  // namespace harnoly::cli
