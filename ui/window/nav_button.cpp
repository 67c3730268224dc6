// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/nav_button.hpp"

#include <QPushButton>

namespace harnoly::ui {

// Makes a button of 60 by 34 pixels whatever its text, owned by `parent`; neither a click nor Tab
// gives it focus.
QPushButton* nav_button(const QString& name, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setFixedSize(60, 34);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace harnoly::ui
