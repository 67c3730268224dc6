// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The week view's redraw after a week move (Page Down and Page Up in turn),
// over the 100,000 events and 500 series of large_records.hpp, and over
// the crowded month of crowded_month.hpp (about 3,200 events a day). Each
// iteration includes the layout and painting the move leaves queued.
#include "bench/crowded_month.hpp"
#include "bench/large_records.hpp"
#include "core/calendar/denom.hpp"
#include "text/today.hpp"
#include "ui/window/week_view.hpp"

#include <QApplication>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace harnoly;

namespace {

void press(QWidget& view, Qt::Key key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &event);
    QCoreApplication::processEvents();
}

// A shown week view on `shown`, over the records `Records` writes.
template <class Records>
void week_move(benchmark::State& state, Date shown) {
    const Records records;
    ui::set_fixed_today(shown);
    ui::WeekView view;
    view.resize(1160, 900);
    view.select_date(shown);
    view.show();
    QCoreApplication::processEvents();
    bool forward = true;
    for (auto _ : state) {
        press(view, forward ? Qt::Key_PageDown : Qt::Key_PageUp);
        forward = !forward;
    }
}

void BM_week_move_large_records(benchmark::State& state) {
    week_move<bench::LargeRecords>(state, date::make(2026, 8, 12));
}
BENCHMARK(BM_week_move_large_records)->Unit(benchmark::kMillisecond);

// About 22,000 events in each of the two weeks.
void BM_week_move_crowded_month(benchmark::State& state) {
    week_move<bench::CrowdedMonth>(state, date::make(bench::kCrowdedYear, bench::kCrowdedMonth, 11));
}
BENCHMARK(BM_week_move_crowded_month)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    denom::load(std::filesystem::path(HARNOLY_DATA_DIR) / "denom.json");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
