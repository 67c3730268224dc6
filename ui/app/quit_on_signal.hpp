// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// What a quit signal does (SignalQuit hears it): whatever dialog is open is
// closed, so its nested event loop returns to the code that opened it; back
// in the main loop the window closes as the user would, saving typed text or
// keeping what cannot be saved as a draft, and the program ends. Before the
// window exists, closing the start-up message is all: run_app then stops.
#pragma once

#include <QMainWindow>
#include <QPointer>

namespace harnoly::ui {

// How long after the first quit signal the program ends whatever holds it
// up (a hung file system, a copy waiting on a lock): under the 5 s a session
// manager waits. SignalQuit sets the alarm.
inline constexpr unsigned kQuitDeadlineSeconds = 4;

// `window` is the shown main window, or null before it is shown.
void end_on_signal(QPointer<QMainWindow> window);

}  // namespace harnoly::ui
