// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Renders the real main window offscreen in Korean and English, light and
// dark, and on a 1366x768 screen, and the settings dialog, for the README. Usage: harnoly-screenshots
// OUTPUT_DIR
#include "core/records/announcements.hpp"
#include "core/records/database.hpp"
#include "palette/theme.hpp"
#include "text/church_name.hpp"
#include "text/lang.hpp"
#include "tools/screenshot_session.hpp"
#include "ui/dialogs/settings_dialog.hpp"
#include "ui/window/main_window.hpp"

#include <QAction>
#include <QApplication>
#include <QTextEdit>

#include <functional>
#include <iostream>

using namespace harnoly;

namespace {

const Date kShownDay = date::make(2026, 4, 5);  // Easter Day

// A month of a congregation's life, so the cells and the panel are not empty.
void add_sample_records() {
    database::add_event(kShownDay, "부활절 연합 새벽예배", "#c62828");
    database::add_event(kShownDay,
                        {.title = "성찬식", .start_time = "11:00", .end_time = "12:30", .place = "본당"});
    database::add_event(kShownDay, "부활절 칸타타", "#6a1b9a");
    database::add_event(date::make(2026, 4, 2), "세족 목요 예배");
    database::add_event(date::make(2026, 4, 3), "성금요일 예배", "#37474f");
    database::add_event(date::make(2026, 4, 12), "새가족 환영회", "#2e7d32");
    database::add_event(date::make(2026, 4, 19), "구역장 모임");
    database::add_event(
        date::make(2026, 4, 1),
        {.title = "수요 기도회", .start_time = "19:30", .place = "소예배실", .rule = "FREQ=WEEKLY;BYDAY=WE"});
    database::save_sermon(kShownDay, "두려움과 큰 기쁨", "마태복음 28:1-10");
    database::add_event(date::make(2026, 4, 26), "교사 헌신 예배", "#ef6c00");
    // The week after Easter: hours side by side and days of a retreat.
    database::add_event(kShownDay, {.title = "유아세례 문답",
                                    .color = "#00838f",
                                    .start_time = "11:30",
                                    .end_time = "12:00",
                                    .place = "교육관"});
    database::add_event(
        date::make(2026, 4, 6),
        {.title = "교역자 회의", .start_time = "10:00", .end_time = "11:30", .place = "당회실"});
    database::add_event(date::make(2026, 4, 9),
                        {.title = "청년부 수련회", .color = "#2e7d32", .end_date = "2026-04-11"});
    database::add_event(
        date::make(2026, 4, 11),
        {.title = "찬양대 연습", .color = "#6a1b9a", .start_time = "15:00", .end_time = "17:00"});
    database::save_note(kShownDay, "빈 무덤 앞의 두려움과 기쁨 (마태복음 28:8)\n예배 후 부활절 계란 나눔");
    database::save_announcements(
        kShownDay, "1. 예배 후 친교실에서 부활절 계란을 나눕니다.\n2. 성가대 연습: 토요일 오후 3시");
}

// Takes `pictures` with the week view shown, then goes back to the month.
bool in_week(ui::MainWindow& window, const std::function<bool()>& pictures) {
    auto* week = window.findChild<QAction*>(QStringLiteral("week_view_action"));
    auto* month = window.findChild<QAction*>(QStringLiteral("month_view_action"));
    if (week == nullptr || month == nullptr) {
        std::cerr << "harnoly-screenshots: no view switch\n";
        return false;
    }
    week->trigger();
    const bool ok = pictures();
    month->trigger();
    return ok;
}

// The month, then the week, in both languages and themes; both on a laptop's
// screen; the settings.
bool save_pictures(const QString& out) {
    add_sample_records();
    lang::store_church_name(QStringLiteral("새빛교회"));
    ui::MainWindow window;
    tools::show_korean_light(window);
    bool ok = tools::save_in_four(window, out, "main");
    // The week starts in English, where the month's four pictures left the window.
    const auto week_in_four = [&] {
        const bool four = tools::save_in_four(window, out, "week");
        lang::toggle();
        return four;
    };
    ok = in_week(window, week_in_four) && ok;
    // A 1366x768 laptop, less its task bar.
    lang::toggle();
    window.resize(1366, 728);
    ok = tools::save_grab(window, out, "main-ko-1366x768.png") && ok;
    ok = in_week(window, [&] { return tools::save_grab(window, out, "week-ko-1366x768.png"); }) && ok;
    ui::SettingsDialog settings(true, &window);
    settings.show();
    return tools::save_grab(settings, out, "settings-ko.png") && ok;
}

}  // namespace

int main(int argc, char** argv) {
    return tools::run_renderer(argc, argv, "harnoly-screenshots", kShownDay, save_pictures);
}
