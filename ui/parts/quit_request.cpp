// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/parts/quit_request.hpp"

#include <QApplication>
#include <QDialog>
#include <QThread>
#include <QWidget>

namespace harnoly::ui::quit {
namespace {

bool quit_requested = false;

// Pop-ups stack; each close leaves the one below it. Bounded for safety.
constexpr int kMaxPopups = 16;

}  // namespace

bool requested() { return quit_requested; }

void request() { quit_requested = true; }

void close_dialogs() {
    for (int i = 0; i < kMaxPopups && QApplication::activePopupWidget() != nullptr; ++i)
        QApplication::activePopupWidget()->close();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog != nullptr && dialog->isVisible())
            dialog->reject();
    }
}

bool inside_nested_loop() { return QThread::currentThread()->loopLevel() > 1; }

}  // namespace harnoly::ui::quit
