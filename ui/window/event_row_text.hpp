// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// How one event reads in a list line: the day panel's and the agenda's.
#pragma once

#include "core/records/events.hpp"

#include <QString>

namespace harnoly::ui {

// "10:00–11:30", "10:00", or the all-day word.
QString event_time_text(const database::EventRecord& event);
// The title and the place as shown: cut to a line's worth, isolated.
QString event_title_text(const database::EventRecord& event);
QString event_place_text(const database::EventRecord& event);
// "10:00–11:30  구역 예배 · 본당"; a series carries a mark, and one whose rule
// was refused a warning before it.
QString event_row_text(const database::EventRecord& event);

}  // namespace harnoly::ui
