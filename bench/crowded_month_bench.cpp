// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The whole window, offscreen, over a month of 100,000 events
// (crowded_month.hpp): moving into that month, and a click on one of its
// days (the grid's redraw and the day's whole list in the panel). Each
// iteration includes the layout and painting the action leaves queued.
#include "bench/crowded_month.hpp"
#include "core/calendar/denom.hpp"
#include "text/today.hpp"
#include "ui/window/calendar_widget.hpp"
#include "ui/window/day_cell.hpp"
#include "ui/window/main_window.hpp"

#include <QApplication>
#include <QtTest/QTest>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

using namespace harnoly;

namespace {

std::unique_ptr<bench::CrowdedMonth> g_records;

ui::DayCell* cell_of(QWidget& window, Date d) {
    for (auto* cell : window.findChildren<ui::DayCell*>()) {
        if (cell->date() == d)
            return cell;
    }
    return nullptr;
}

// A window on April 2026, the month after the crowded one.
class Window {
public:
    Window() {
        window.show();
        QApplication::processEvents();
        grid = window.findChild<ui::CalendarWidget*>();
    }
    void key(Qt::Key key) {
        QTest::keyClick(grid, key);
        QApplication::processEvents();
    }

    ui::MainWindow window;
    ui::CalendarWidget* grid = nullptr;
};

// Page Up into the crowded month (timed), Page Down out of it (not).
void BM_MoveIntoCrowdedMonth(benchmark::State& state) {
    Window w;
    for (auto _ : state) {
        w.key(Qt::Key_PageUp);
        state.PauseTiming();
        w.key(Qt::Key_PageDown);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MoveIntoCrowdedMonth)->Unit(benchmark::kMillisecond);

// Two days of the crowded month in turn, about 3,200 events each.
void BM_ClickCrowdedDay(benchmark::State& state) {
    Window w;
    w.key(Qt::Key_PageUp);
    ui::DayCell* days[] = {cell_of(w.window, date::make(bench::kCrowdedYear, bench::kCrowdedMonth, 10)),
                           cell_of(w.window, date::make(bench::kCrowdedYear, bench::kCrowdedMonth, 17))};
    if (days[0] == nullptr || days[1] == nullptr) {
        state.SkipWithError("the grid does not show the crowded month");
        return;
    }
    int i = 0;
    for (auto _ : state) {
        QTest::mouseClick(days[i++ % 2], Qt::LeftButton);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ClickCrowdedDay)->Unit(benchmark::kMillisecond);

// The records' part of each: the month's counts and first lines, and one
// day's whole list.
void BM_CrowdedMonthCounts(benchmark::State& state) {
    const Date first = date::make(bench::kCrowdedYear, bench::kCrowdedMonth, 1);
    const Date last = date::last_day_of_month(bench::kCrowdedYear, bench::kCrowdedMonth);
    for (auto _ : state)
        benchmark::DoNotOptimize(database::get_day_events(first, last, ui::DayCell::kShownEvents));
}
BENCHMARK(BM_CrowdedMonthCounts)->Unit(benchmark::kMillisecond);

void BM_CrowdedDayList(benchmark::State& state) {
    const Date day = date::make(bench::kCrowdedYear, bench::kCrowdedMonth, 10);
    for (auto _ : state)
        benchmark::DoNotOptimize(database::get_events(day));
}
BENCHMARK(BM_CrowdedDayList)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    denom::load(std::filesystem::path(HARNOLY_DATA_DIR) / "denom.json");
    g_records = std::make_unique<bench::CrowdedMonth>();
    ui::set_fixed_today(date::make(bench::kCrowdedYear, bench::kCrowdedMonth + 1, 15));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_records.reset();
    return 0;
}
