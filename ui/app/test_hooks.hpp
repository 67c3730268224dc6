// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// For tests that run the program from its build tree, beside
// HARNOLY_TEST_TYPED_NOTE (typed_note_hook.hpp); an installed program
// ignores them all.
//   HARNOLY_TEST_LECTIONARY=FILE   reads FILE as the lectionary.
//   HARNOLY_TEST_DIALOG_LOG=FILE   appends the class name of every dialog
//                                  shown (a message box, a file dialog, …)
//                                  to FILE, one a line, as it appears.
//   HARNOLY_TEST_STORED_NOTE=TEXT  once the window is shown, stores TEXT as
//                                  the note of the day shown, as another
//                                  program would: the next save meets it.
//   HARNOLY_TEST_LOCK_RECORDS=1    once the window is shown, holds a write
//                                  lock on the records file from another
//                                  connection, so every save fails.
//   HARNOLY_TEST_ACTION=NAME       once the main loop runs, triggers the
//                                  menu action named NAME, or closes the
//                                  window for "close".
#pragma once

class QMainWindow;

namespace harnoly::ui::test_hooks {

// Before the start-up checks.
void before_start();
// Once the window is shown, the typed note is in and the start's own work
// (the daily copy, the drafts' offer) is queued.
void after_shown(QMainWindow& window);

}  // namespace harnoly::ui::test_hooks
