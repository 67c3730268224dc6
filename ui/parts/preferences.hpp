// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// What the window remembers between runs: language, theme, its geometry and
// the split between grid and panel, in QSettings under the application's
// organisation and application names.
#pragma once

#include <QByteArray>
#include <QString>

#include <filesystem>
#include <optional>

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

// The view the window shows ("month", "week", ...); "month" unless another was chosen.
QString chosen_view();
void store_chosen_view(const QString& key);

// The denomination and lectionary files chosen in the settings; none: the installed ones.
std::optional<std::filesystem::path> denom_file();
std::optional<std::filesystem::path> lectionary_file();
void store_data_files(const std::filesystem::path& denom, const std::filesystem::path& lectionary);

// A new event's colour, "#RRGGBB"; the records' default unless one is chosen.
QString default_event_colour();
void store_default_event_colour(const QString& hex);

// Where the settings write the congregation's copy of a denomination file:
// beside the records (whose store must be set up), never over an installed file.
std::filesystem::path user_denom_copy();

}  // namespace harnoly::ui::preferences
