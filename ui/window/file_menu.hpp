// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The File menu: what leaves the window (calendar file, Markdown, printed
// sheets, PDF), what comes in (a calendar file) and what keeps the records
// safe (backup, restore).
#pragma once

#include "core/calendar/date.hpp"
#include "ui/dialogs/bulletin_dialog.hpp"

#include <QMenu>

#include <functional>

class QAction;

namespace harnoly::ui {

class FileMenu : public QMenu {
    Q_OBJECT
public:
    // What the commands need of the window.
    struct Window {
        std::function<Date()> current_date;
        std::function<Date()> shown_month;  // any day of the month on screen
        // Stores typed text not yet saved; throws when it cannot.
        std::function<void()> save_edits;
        // Shows the records again after they were replaced; throws on failure.
        std::function<void()> reload;
        // A short message on success.
        std::function<void(const QString&)> tell;
    };

    FileMenu(QWidget* parent, Window window);

    void relabel();

    void export_calendar();
    void export_notes();
    void print_sheet();
    void preview_sheet();
    void save_pdf();
    // The bulletin of the Sunday on or after the selected day, typed text saved first.
    void print_bulletin();
    void back_up();
    void restore_backup();
    void import_calendar();
    void quit();

private:
    void _send_bulletin(BulletinDialog::Output output, const SheetChoice& choice);
    QAction* _add(const char* key, void (FileMenu::*command)());

    Window _window;
    std::vector<std::pair<QAction*, const char*>> _actions;  // with their text keys
};

}  // namespace harnoly::ui
