// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// A button of a view's navigation row (previous, next, today).
#pragma once

#include <QString>

class QPushButton;
class QWidget;

namespace harnoly::ui {

// The keyboard stays with the view: the buttons are for the mouse.
QPushButton* nav_button(const QString& name, const QString& text, QWidget* parent);

}  // namespace harnoly::ui
