// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Renders the main window offscreen with the agenda shown (View -> Agenda,
// Ctrl+3), in Korean and English, light and dark, for the README. Usage:
// harnoly-agenda-screenshots OUTPUT_DIR
#include "core/records/database.hpp"
#include "palette/theme.hpp"
#include "text/church_name.hpp"
#include "text/lang.hpp"
#include "tools/screenshot_session.hpp"
#include "ui/window/main_window.hpp"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeySequence>

#include <iostream>

using namespace harnoly;

namespace {

const Date kShownDay = date::make(2026, 4, 5);  // Easter Day

// The weeks after Easter as an office plans them.
void add_sample_records() {
    database::add_event(kShownDay, {.title = "부활절 연합 새벽예배",
                                    .color = "#c62828",
                                    .start_time = "05:30",
                                    .place = "시민공원 야외무대"});
    database::add_event(kShownDay,
                        {.title = "성찬식", .start_time = "11:00", .end_time = "12:30", .place = "본당"});
    database::add_event(kShownDay, {.title = "부활절 칸타타", .color = "#6a1b9a", .start_time = "15:00"});
    database::add_event(
        date::make(2026, 4, 1),
        {.title = "수요 기도회", .start_time = "19:30", .place = "소예배실", .rule = "FREQ=WEEKLY;BYDAY=WE"});
    database::add_event(
        date::make(2026, 4, 12),
        {.title = "새가족 환영회", .color = "#2e7d32", .start_time = "13:00", .place = "친교실"});
    database::add_event(
        date::make(2026, 4, 17),
        {.title = "청년부 수련회", .color = "#ef6c00", .place = "가평 수련원", .end_date = "2026-04-19"});
    database::add_event(date::make(2026, 4, 19),
                        {.title = "구역장 모임", .start_time = "14:00", .place = "교육관 2층"});
    database::add_event(date::make(2026, 4, 21), {.title = "당회", .start_time = "19:00", .place = "당회실"});
}

// The window's own Ctrl+3 action: the agenda.
QAction* agenda_action(ui::MainWindow& window) {
    for (QAction* action : window.findChildren<QAction*>())
        if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_3))
            return action;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: harnoly-agenda-screenshots OUTPUT_DIR\n";
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    try {
        QApplication app(argc, argv);
        const tools::ScreenshotSession session(kShownDay);
        add_sample_records();
        lang::store_church_name(QStringLiteral("새빛교회"));
        QDir().mkpath(out);

        ui::MainWindow window;
        // The window takes the switches stored by an earlier run; the pictures start from Korean and light.
        if (lang::is_en())
            lang::toggle();
        if (theme::is_dark())
            theme::toggle();
        window.resize(1680, 1000);
        window.show();
        QAction* agenda = agenda_action(window);
        if (agenda == nullptr) {
            std::cerr << "harnoly-agenda-screenshots: the window has no Ctrl+3 action\n";
            return 1;
        }
        agenda->trigger();
        bool ok = tools::save_grab(window, out, "agenda-ko-light.png");
        theme::toggle();
        ok = tools::save_grab(window, out, "agenda-ko-dark.png") && ok;
        lang::toggle();
        ok = tools::save_grab(window, out, "agenda-en-dark.png") && ok;
        theme::toggle();
        ok = tools::save_grab(window, out, "agenda-en-light.png") && ok;
        // Stored as they were found, for the next run.
        lang::toggle();
        return ok ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "harnoly-agenda-screenshots: " << e.what() << '\n';
        return 1;
    }
}
