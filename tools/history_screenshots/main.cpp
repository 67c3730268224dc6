// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Renders the preaching history offscreen in Korean and English, for the
// README: the day panel's "before on these readings" on Easter 2027, and
// the preaching map with a cell's sermons listed.
// Usage: harnoly-history-screenshots OUTPUT_DIR
#include "core/records/database.hpp"
#include "core/records/sermon_series.hpp"
#include "text/lang.hpp"
#include "tools/screenshot_session.hpp"
#include "ui/dialogs/preaching_map_dialog.hpp"
#include "ui/window/main_window.hpp"

#include <array>
#include <string>

using namespace harnoly;

namespace {

const Date kShownDay = date::make(2027, 3, 28);  // Easter Day, year B

constexpr std::array<const char*, 12> kPassages{"창세기 12:1-9",   "출애굽기 3:1-15", "시편 23편",
                                                "이사야 40:1-11",  "마가복음 1:1-8",  "마가복음 4:35-41",
                                                "요한복음 3:16",   "로마서 8:28-39",  "고린도전서 13:1-13",
                                                "에베소서 2:1-10", "빌립보서 2:5-11", "야고보서 1:2-8"};

// Ten years of Sundays through a dozen passages, and the sermons the
// Easter of 2027 finds again.
void add_sample_sermons() {
    int turn = 0;
    for (Date d = date::make(2017, 1, 1); d < date::make(2027, 3, 1); d = date::add_days(d, 7)) {
        const std::string passage = kPassages[static_cast<std::size_t>(turn++ % kPassages.size())];
        if (turn % 5 != 0)
            database::save_sermon(d, "주일 설교 " + std::to_string(turn), "본문: " + passage);
    }
    database::save_sermon(date::make(2024, 3, 31), "빈 무덤 앞의 두려움",
                          "마가복음 16:1-8\n두려움이 기쁨이 되기까지");
    database::save_sermon(date::make(2021, 4, 4), "동산의 아침", "요한복음 20:1-18\n울고 있던 마리아에게");
    database::save_sermon(date::make(2018, 4, 1), "부활의 증인", "사도행전 10:34-43");
    database::save_sermon(date::make(2025, 8, 10), "이름을 부르시는 주님", "본문: 요한복음 20:11-18");
    database::save_sermon(date::make(2026, 4, 12), "의심에서 고백으로", "요 20:19-31");
    series::add(series::make_series("부활의 증인들", date::make(2027, 3, 7), 6, "요한복음 20-21"));
}

// The panel of Easter 2027 and the map with John's sermons of 2021 listed.
bool save_both(ui::MainWindow& window, const QString& out, const char* panel_name, const char* map_name) {
    bool ok = tools::save_grab(*window.findChild<QWidget*>(QStringLiteral("panel_scroll")), out, panel_name);
    window.open_preaching_map();
    auto* map = window.findChild<ui::PreachingMapDialog*>(QStringLiteral("preaching_map_dialog"));
    map->resize(1300, 1160);  // every book in view
    map->list_cell(42, 2021);
    ok = tools::save_grab(*map, out, map_name) && ok;
    map->hide();
    return ok;
}

// The panel and the map in Korean, then in English; the language stored as it was found.
bool save_pictures(const QString& out) {
    add_sample_sermons();
    ui::MainWindow window;
    window.resize(1680, 1300);
    window.show();
    // The stored language of an earlier run must not decide the first pictures.
    if (lang::is_en())
        lang::toggle();
    bool ok = save_both(window, out, "history-panel-ko.png", "preaching-map-ko.png");
    lang::toggle();
    ok = save_both(window, out, "history-panel-en.png", "preaching-map-en.png") && ok;
    lang::toggle();
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    return tools::run_renderer(argc, argv, "harnoly-history-screenshots", kShownDay, save_pictures);
}
