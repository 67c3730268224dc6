// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/app/read_only_window.hpp"

#include "ui/parts/autosave.hpp"
#include "ui/window/main_window.hpp"
#include "ui/window/read_only_bar.hpp"

#include <QAction>

namespace harnoly::ui {

void open_read_only(MainWindow& window, int found) {
    window.addToolBarBreak(Qt::TopToolBarArea);
    window.addToolBar(Qt::TopToolBarArea, new ReadOnlyBar(found, &window));
    for (Autosave* autosave : window.findChildren<Autosave*>())
        autosave->set_enabled(false);
    // Nothing may come in from the shared calendar either.
    if (auto* sync = window.findChild<QAction*>(QStringLiteral("sync_action")))
        sync->setEnabled(false);
}

}  // namespace harnoly::ui
