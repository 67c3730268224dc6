// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Renders the main window offscreen with the agenda shown (View -> Agenda,
// Ctrl+3), in Korean and English, light and dark, for the README. Usage:
// harnoly-agenda-screenshots OUTPUT_DIR
#include "core/records/database.hpp"
#include "text/church_name.hpp"
#include "text/lang.hpp"
#include "tools/screenshot_session.hpp"
#include "ui/window/main_window.hpp"

#include <QAction>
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

// The agenda in both languages and themes, the switches stored as they were found.
bool save_pictures(const QString& out) {
    add_sample_records();
    lang::store_church_name(QStringLiteral("새빛교회"));
    ui::MainWindow window;
    tools::show_korean_light(window);
    QAction* agenda = agenda_action(window);
    if (agenda == nullptr) {
        std::cerr << "harnoly-agenda-screenshots: the window has no Ctrl+3 action\n";
        return false;
    }
    agenda->trigger();
    const bool ok = tools::save_in_four(window, out, "agenda");
    lang::toggle();
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    return tools::run_renderer(argc, argv, "harnoly-agenda-screenshots", kShownDay, save_pictures);
}
