// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "print/gui_application.hpp"

#include <QGuiApplication>

namespace harnoly::print {

void ensure_gui_application() {
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "harnoly";
    static char* argv[] = {name, nullptr};
    // Never deleted: destroyed at exit it would outlive parts of Qt it uses.
    static QGuiApplication* const app = new QGuiApplication(argc, argv);
    (void)app;
}

}  // namespace harnoly::print
