// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// What the window remembers between runs: language, theme, its geometry and
// the split between grid and panel, in QSettings under the application's
// organisation and application names.
#pragma once

#include <QByteArray>

namespace harnoly::ui::preferences {

// Switches language and theme to the stored ones; a missing or unknown
// value leaves the current one.
void apply_switches();
// Stores the current language and theme.
void store_switches();

QByteArray window_geometry();
QByteArray splitter_state();
void store_layout(const QByteArray& geometry, const QByteArray& splitter);

// Whether the month grid shows small lunar dates; shown unless turned off.
bool lunar_shown();
void store_lunar_shown(bool shown);

}  // namespace harnoly::ui::preferences
