// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// For tests that run the program from its build tree: the text of
// HARNOLY_TEST_TYPED_NOTE goes into the day panel's note box once the window
// is shown, as if typed and not yet saved. An installed program ignores it.
#pragma once

class QWidget;

namespace harnoly::ui {

void type_test_note(QWidget& window);

}  // namespace harnoly::ui
