// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// A date click (panel load, status line, grid redraw), a month move and the
// two switches in the whole window, offscreen, with a month of events in a temporary
// database.
#include "core/calendar/denom.hpp"
#include "core/records/database.hpp"
#include "palette/theme.hpp"
#include "text/lang.hpp"
#include "text/today.hpp"
#include "ui/window/calendar_widget.hpp"
#include "ui/window/day_cell.hpp"
#include "ui/window/main_window.hpp"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <benchmark/benchmark.h>

using namespace harnoly;

namespace {

// The grid shows March 2026 throughout.
QWidget* cell_of(QWidget& window, int day) {
    for (auto* cell : window.findChildren<ui::DayCell*>()) {
        if (cell->date() == date::make(2026, 3, static_cast<unsigned>(day)))
            return cell;
    }
    return nullptr;
}

void BM_DateClick(benchmark::State& state) {
    ui::MainWindow window;
    window.show();
    QApplication::processEvents();
    QWidget* days[] = {cell_of(window, 10), cell_of(window, 17)};
    int i = 0;
    for (auto _ : state) {
        QTest::mouseClick(days[i++ % 2], Qt::LeftButton);
        QApplication::processEvents();  // the layout and painting the click queued
    }
}
BENCHMARK(BM_DateClick)->Unit(benchmark::kMillisecond);

void BM_LanguageSwitch(benchmark::State& state) {
    ui::MainWindow window;
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        lang::toggle();
        QApplication::processEvents();
    }
    if (lang::is_en())
        lang::toggle();
}
BENCHMARK(BM_LanguageSwitch)->Unit(benchmark::kMillisecond);

void BM_ThemeSwitch(benchmark::State& state) {
    ui::MainWindow window;
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        theme::toggle();
        QApplication::processEvents();
    }
    if (theme::is_dark())
        theme::toggle();
}
BENCHMARK(BM_ThemeSwitch)->Unit(benchmark::kMillisecond);

// Page Down and Page Up in turn: a month move with the panel following.
void BM_MonthMove(benchmark::State& state) {
    ui::MainWindow window;
    window.show();
    QApplication::processEvents();
    auto* grid = window.findChild<ui::CalendarWidget*>();
    int i = 0;
    for (auto _ : state) {
        QTest::keyClick(grid, i++ % 2 == 0 ? Qt::Key_PageDown : Qt::Key_PageUp);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_MonthMove)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    database::setup(dir.path().toStdString());
    denom::load();
    database::init_db();
    const Date today = date::make(2026, 3, 15);
    ui::set_fixed_today(today);
    for (int day = 1; day <= 31; ++day) {
        for (int n = 0; n < 3; ++n)
            database::add_event(date::make(2026, 3, day), "구역 예배");
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
