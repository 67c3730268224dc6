// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Painting text needs a GUI application, even in a program without a window.
#pragma once

namespace harnoly::print {

// Starts a QGuiApplication when none runs, on Qt's offscreen platform unless
// QT_QPA_PLATFORM says otherwise; it lives to the end of the process.
void ensure_gui_application();

}  // namespace harnoly::print
