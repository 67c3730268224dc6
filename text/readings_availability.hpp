// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Whether the readings can be shown. A lectionary that cannot be read at
// start leaves the program running without readings: notes, sermons and
// events do not depend on it.
#pragma once

namespace harnoly::ui {

// Marks the readings unavailable (or available again) for the whole process.
void set_readings_unavailable(bool unavailable);
bool readings_unavailable();

}  // namespace harnoly::ui
