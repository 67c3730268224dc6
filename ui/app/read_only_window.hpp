// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// A window over a records file of a newer layout: the read-only bar on top
// and autosave off, so typing never runs into saves that must fail; no
// sync with the shared calendar either.
#pragma once

namespace harnoly::ui {

class MainWindow;

// `found` is the file's layout version.
void open_read_only(MainWindow& window, int found);

}  // namespace harnoly::ui
