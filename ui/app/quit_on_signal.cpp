// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/app/quit_on_signal.hpp"

#include "ui/parts/quit_request.hpp"

#include <QCoreApplication>
#include <QTimer>

namespace harnoly::ui {
namespace {

// How often the dialogs are closed again while nested loops unwind: the code
// a dialog returns to may open another before it gets back to the main loop.
constexpr int kRetryMs = 20;

// Closing from inside a nested loop would run the window's save under the
// code that opened the dialog (a save already running, a close question),
// so it waits for the main loop.
void finish(const QPointer<QMainWindow>& window) {
    if (quit::inside_nested_loop()) {
        quit::close_dialogs();
        QTimer::singleShot(kRetryMs, qApp, [window] { finish(window); });
        return;
    }
    if (window)
        window->close();
    QCoreApplication::exit(0);
}

}  // namespace

void end_on_signal(QPointer<QMainWindow> window) {
    quit::request();
    quit::close_dialogs();
    if (window)
        QTimer::singleShot(0, qApp, [window] { finish(window); });
}

}  // namespace harnoly::ui
