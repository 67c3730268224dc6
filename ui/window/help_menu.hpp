// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The main window's Help menu; its About entry opens the About box.
#pragma once

#include <QMenu>

class QAction;

namespace harnoly::ui {

class HelpMenu : public QMenu {
    Q_OBJECT
public:
    // `parent` is the window the About box belongs to.
    explicit HelpMenu(QWidget* parent);

    // Takes the texts of the current language.
    void relabel();

private:
    void _show_about();

    QAction* about_action = nullptr;
};

}  // namespace harnoly::ui
