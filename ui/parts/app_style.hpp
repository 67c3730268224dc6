// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The application's look in the current theme: the style sheet over every
// widget, and a style that draws check boxes and radio buttons in the
// theme's colours (the base style derives their frames from the window
// colour, too faint on a dark one).
#pragma once

namespace harnoly::ui {

// Takes the current theme; call again after each switch. Re-applying an
// unchanged sheet is skipped: it would repolish every widget.
void apply_app_style();

}  // namespace harnoly::ui
