// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The keys that move the chosen day in the month grid and the week view:
// the arrows by a day and a week, Home to today, Page Up/Down by a month (a
// year with Ctrl) in the grid and by a week in the week view.
#pragma once

#include "core/calendar/date.hpp"

#include <optional>

class QKeyEvent;

namespace harnoly::ui {

enum class Paging { by_month, by_week };

// The date `event`'s key moves `from` to; none for a key the views do not take.
std::optional<Date> date_for_key(const QKeyEvent& event, Date from, Paging paging);

}  // namespace harnoly::ui
