// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Changing one shown event in the event dialog, from the day panel or the
// agenda alike.
#pragma once

#include "core/calendar/date.hpp"
#include "core/records/events.hpp"

class QWidget;

namespace harnoly::ui {

// Opens the dialog on `event` as shown on `shown_on`. An occurrence of a
// series asks first whether the change is for it alone (it becomes a single
// event of its own), for it and the following (the series is split there) or
// for the whole series. The change is stored through the undo list. True when
// the dialog stored it; a failure to read the series is reported (false).
bool edit_shown_event(QWidget* parent, database::EventRecord event, Date shown_on);

}  // namespace harnoly::ui
