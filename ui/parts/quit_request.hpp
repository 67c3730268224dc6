// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// A quit signal asks the program to end while a dialog may be open. From
// then on no new question, message or file dialog waits for the user: the
// helpers that open them answer at once as if dismissed, and the open ones
// are closed so their nested event loops return.
#pragma once

namespace harnoly::ui::quit {

// True once a quit signal arrived.
bool requested();
// Marks the quit; there is no taking it back.
void request();
// Rejects every visible dialog (message boxes and file dialogs included) and
// closes open pop-up menus, so each nested event loop returns to its caller.
void close_dialogs();
// True while an event loop other than the main one runs: a dialog's, a menu's.
bool inside_nested_loop();

}  // namespace harnoly::ui::quit
