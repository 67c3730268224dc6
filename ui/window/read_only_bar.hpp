// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The bar across the top of a window over a records file of a newer layout:
// it says the file is open read-only, that autosave is off and that edits
// cannot be kept, in the current language. It cannot be hidden or moved.
#pragma once

#include "text/switch.hpp"

#include <QToolBar>

class QLabel;

namespace harnoly::ui {

class ReadOnlyBar : public QToolBar {
    Q_OBJECT
public:
    // `found` is the file's layout version.
    ReadOnlyBar(int found, QWidget* parent = nullptr);

private:
    void _relabel();

    int _found;
    QLabel* _text = nullptr;
    ui::Subscription _lang_subscription;
    ui::Subscription _theme_subscription;
};

}  // namespace harnoly::ui
