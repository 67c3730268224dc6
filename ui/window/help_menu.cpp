// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/help_menu.hpp"

#include "text/lang.hpp"
#include "ui/dialogs/about_dialog.hpp"

namespace harnoly::ui {

HelpMenu::HelpMenu(QWidget* parent) : QMenu(lang::t(QStringLiteral("menu_help")), parent) {
    setObjectName(QStringLiteral("help_menu"));
    about_action = addAction(lang::t(QStringLiteral("menu_about")));
    about_action->setObjectName(QStringLiteral("about_action"));
    about_action->setMenuRole(QAction::AboutRole);
    connect(about_action, &QAction::triggered, this, &HelpMenu::_show_about);
}

void HelpMenu::relabel() {
    setTitle(lang::t(QStringLiteral("menu_help")));
    about_action->setText(lang::t(QStringLiteral("menu_about")));
}

// open() rather than exec(): no nested event loop; the box is window-modal
// and deleted once closed.
void HelpMenu::_show_about() {
    auto* dialog = new AboutDialog(parentWidget());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

}  // namespace harnoly::ui
