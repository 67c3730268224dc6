// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/app/app_main.hpp"

#include "core/records/database.hpp"
#include "palette/theme.hpp"
#include "text/data_location.hpp"
#include "ui/app/draft_offer.hpp"
#include "ui/app/quit_on_signal.hpp"
#include "ui/app/read_only_window.hpp"
#include "ui/app/signal_quit.hpp"
#include "ui/app/single_instance.hpp"
#include "ui/app/startup_checks.hpp"
#include "ui/app/test_hooks.hpp"
#include "ui/app/typed_note_hook.hpp"
#include "ui/parts/error_report.hpp"
#include "ui/parts/preferences.hpp"
#include "ui/parts/quit_request.hpp"
#include "ui/window/main_window.hpp"

#include <QApplication>
#include <QFont>
#include <QPointer>
#include <QTimer>

#include <exception>
#include <iostream>

namespace harnoly::ui {
namespace {

// What must not delay the window's first paint: the daily copy, the shared
// calendar's sync (not for a file that is only read), and text a quit could
// not save last time, offered in the conflict dialog.
void after_first_paint(MainWindow& window, bool read_only) {
    QTimer::singleShot(0, &window, &MainWindow::make_daily_backup);
    if (!read_only)
        QTimer::singleShot(0, &window, &MainWindow::start_sync);
    QTimer::singleShot(0, &window, [&window] {
        if (offer_drafts(&window))
            report_failure(&window, FailedAction::load_day, [&window] { window.reload_records(); });
    });
}

}  // namespace

int run_app(int argc, char** argv, const std::function<void(QMainWindow&)>& on_shown) {
    // The names go in before the application object exists: in an installed
    // build they name the per-user folder the database lives in.
    set_application_names();
    // First, so that a failure below is shown in a window: a program started
    // from the desktop menu has no terminal to print to.
    QApplication app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("맑은 고딕"), 10));
    // A quit signal closes whatever dialog is open, then the window as the
    // user would, saving what is typed or keeping it as a draft; before the
    // window it closes the start-up message and the start stops there.
    QPointer<QMainWindow> shown;
    const SignalQuit signal_quit([&shown] { end_on_signal(shown); }, kQuitDeadlineSeconds);
    test_hooks::before_start();
    try {
        // Installed before the window is built, each widget is polished once
        // under it instead of twice; the window finds it in place.
        preferences::apply_switches();
        app.setStyleSheet(theme::global_qss());
        if (!load_configuration(std::cerr))
            return 1;
        // Before the file is opened: a second program on it only raises the first one's window.
        SingleInstance instance(SingleInstance::server_name(database::db_path()));
        if (instance.hand_over_to_running())
            return 0;
        const std::optional<database::OpenResult> opened = open_records(std::cerr);
        if (!opened)
            return 1;
        check_readings(std::cerr);
        if (quit::requested())
            return 0;
        MainWindow window;
        if (opened->read_only)
            open_read_only(window, opened->found_version);
        window.show();
        shown = &window;
        QObject::connect(&instance, &SingleInstance::raise_requested, &window, [&window] {
            window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
            window.show();
            window.raise();
            window.activateWindow();
        });
        type_test_note(window);
        after_first_paint(window, opened->read_only);
        test_hooks::after_shown(window);
        if (on_shown)
            on_shown(window);
        return QApplication::exec();
    } catch (const std::exception& e) {
        report_start_failure(e.what(), std::cerr);
        return 1;
    }
}

}  // namespace harnoly::ui
