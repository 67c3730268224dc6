// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// A new event through the event dialog, kept for undo.
#pragma once

#include "core/calendar/date.hpp"

#include <QString>

class QWidget;

namespace harnoly::ui {

// Opens the event dialog for a new event on `day` (starting at
// `start_time`, "HH:mm", when given; all day otherwise) and stores it on the
// day the dialog ends on. True when one was added.
bool add_event_dialog(QWidget* parent, Date day, const QString& start_time = {});

}  // namespace harnoly::ui
