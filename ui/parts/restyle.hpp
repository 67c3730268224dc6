// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Re-applying a style sheet repolishes the widget and its children, the
// costliest part of a redraw: these touch a widget only when its look changes.
#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

namespace harnoly::ui {

inline void set_style(QWidget* w, const QString& sheet) {
    if (w->styleSheet() != sheet)
        w->setStyleSheet(sheet);
}

inline void set_text(QLabel* label, const QString& text) {
    if (label->text() != text)
        label->setText(text);
}

}  // namespace harnoly::ui
