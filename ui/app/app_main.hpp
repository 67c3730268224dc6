// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The program's start-up, shared by the `harnoly` entry point and the
// start-up benchmark.
#pragma once

#include <functional>

class QMainWindow;

namespace harnoly::ui {

// Creates the application, sets up the records store, loads the
// configuration and shows the main window; `on_shown` runs once the window is
// shown, before the event loop. Returns the event loop's status, or 1 after a
// failed start was reported on standard error and in a message box (see
// startup_checks.hpp). A lectionary that cannot be read is reported and the
// program starts without readings.
int run_app(int argc, char** argv, const std::function<void(QMainWindow&)>& on_shown = {});

}  // namespace harnoly::ui
