// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/app_main.hpp"

#include "core/database.hpp"
#include "core/denom.hpp"
#include "text/data_location.hpp"
#include "ui/main_window.hpp"
#include "ui/preferences.hpp"
#include "ui/theme.hpp"

#include <QApplication>
#include <QFont>
#include <QTimer>

#include <exception>
#include <iostream>
#include <string>

namespace harnoly::ui {
namespace {

void print_failure(const std::exception& e) {
    std::string line = e.what();
    for (char& c : line) {
        if (c == '\n' || c == '\r')
            c = ' ';
    }
    std::cerr << "harnoly: " << line << '\n';
}

}  // namespace

int run_app(int argc, char** argv, const std::function<void(QMainWindow&)>& on_shown) {
    try {
        // The names go in before the application object exists: in an
        // installed build they name the per-user folder the database lives in.
        set_application_names();
        database::setup(writable_data_dir());
        denom::load();

        QApplication app(argc, argv);
        QApplication::setFont(QFont(QStringLiteral("맑은 고딕"), 10));
        // Installed before the window is built, each widget is polished once
        // under it instead of twice; the window finds it in place.
        preferences::apply_switches();
        app.setStyleSheet(theme::global_qss());
        MainWindow window;
        window.show();
        // After the first paint: the copy must not delay the window.
        QTimer::singleShot(0, &window, &MainWindow::make_daily_backup);
        if (on_shown)
            on_shown(window);
        return QApplication::exec();
    } catch (const std::exception& e) {
        print_failure(e);
        return 1;
    }
}

}  // namespace harnoly::ui
