// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The one-line-per-date output of `show` and `days`, written as it is made:
// any range, up to the years 1 to 9999, holds one line at a time. What a line
// says of the church year is made once for each different day of it (most
// weekdays of a week read alike) and kept, so a long range pays for its
// dates, lunar dates and holidays, not for naming the same days again.
#pragma once

#include "core/calendar/date.hpp"

#include <iosfwd>

namespace harnoly::cli {

// `show`'s lines in the current language (the caller sets it); the readings
// only when `use_rcl`. Stops early once `out` has failed.
void write_show_lines(Date from, Date to, bool use_rcl, std::ostream& out);

// `days`'s lines. Stops early once `out` has failed.
void write_days_lines(Date from, Date to, std::ostream& out);

}  // namespace harnoly::cli
