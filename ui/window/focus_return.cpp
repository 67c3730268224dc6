// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/focus_return.hpp"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace harnoly::ui {
namespace {

bool descends_from(const QWidget* widget, const QWidget* ancestor) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (w == ancestor)
            return true;
    }
    return false;
}

// The note, the sermon and the like keep the keys: the user was typing there.
bool takes_typing(const QWidget* w) {
    return qobject_cast<const QTextEdit*>(w) != nullptr ||
           qobject_cast<const QPlainTextEdit*>(w) != nullptr ||
           qobject_cast<const QLineEdit*>(w) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(w) != nullptr;
}

}  // namespace

FocusReturn::FocusReturn(QWidget* window, QWidget* grid) : QObject(window), _window(window), _grid(grid) {
    qApp->installEventFilter(this);
}

FocusReturn::~FocusReturn() { qApp->removeEventFilter(this); }

// A dialog's hide comes before Qt activates the window again, which then
// gives the keys to its focus widget: set here, that is the grid.
bool FocusReturn::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Hide || !watched->isWidgetType())
        return false;
    const auto* dialog = qobject_cast<QDialog*>(watched);
    if (dialog == nullptr || dialog == _window || _grid == nullptr || !descends_from(dialog, _window))
        return false;
    if (!takes_typing(_window->focusWidget()))
        _grid->setFocus(Qt::OtherFocusReason);
    return false;
}

}  // namespace harnoly::ui
