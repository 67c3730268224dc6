// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Today's date as the widgets see it.
#pragma once

#include "core/calendar/date.hpp"

#include <optional>

namespace harnoly::ui {

// The local calendar date, read afresh at each call, unless a fixed date was set.
Date today();

// Fixes the date `today` answers with; no value returns to the system clock.
// Widget tests use it to make "today" deterministic.
void set_fixed_today(std::optional<Date> d);

}  // namespace harnoly::ui
