// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The agenda over the 100,000 events and 500 series of large_records.hpp:
// its first fill from a chosen date, and scrolling on to its end, which reads
// the next few weeks. Each iteration includes the layout and painting the
// action leaves queued.
#include "bench/large_records.hpp"
#include "core/calendar/denom.hpp"
#include "text/today.hpp"
#include "ui/window/agenda_model.hpp"
#include "ui/window/agenda_view.hpp"

#include <QApplication>
#include <QListView>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace Qt::StringLiterals;
using namespace harnoly;

namespace {

constexpr Date kFrom = date::make(2012, 3, 1);

class AgendaFixture {
public:
    AgendaFixture() {
        denom::load(std::filesystem::path(HARNOLY_DATA_DIR) / "denom.json");
        ui::set_fixed_today(date::make(2012, 3, 1));
        view.resize(900, 800);
        view.show_from(kFrom);
        view.show();
        QCoreApplication::processEvents();
    }
    QScrollBar* bar() { return view.findChild<QListView*>(u"agenda_list"_s)->verticalScrollBar(); }

    bench::LargeRecords records;
    ui::AgendaView view;
};

void BM_agenda_first_fill(benchmark::State& state) {
    AgendaFixture fixture;
    long long shift = 0;
    for (auto _ : state) {
        fixture.view.show_from(date::add_days(kFrom, shift));
        QCoreApplication::processEvents();
        shift = (shift + 1) % 7;
    }
    state.counters["rows"] = fixture.view.model()->rowCount();
}
BENCHMARK(BM_agenda_first_fill)->Unit(benchmark::kMillisecond);

// Each iteration scrolls to the end of what is read: the next stretch is read,
// laid out and drawn. Every two years read the list starts again, untimed.
void BM_agenda_scroll_on(benchmark::State& state) {
    AgendaFixture fixture;
    for (auto _ : state) {
        if (date::days_between(kFrom, fixture.view.model()->read_until()) > 730) {
            state.PauseTiming();
            fixture.view.show_from(kFrom);
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
        fixture.bar()->setValue(fixture.bar()->maximum());
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_agenda_scroll_on)->Unit(benchmark::kMillisecond);

// The reading alone, without a view: one stretch of days and its rows.
void BM_agenda_read_stretch(benchmark::State& state) {
    AgendaFixture fixture;
    ui::AgendaModel model;
    long long shift = 0;
    for (auto _ : state) {
        model.show_from(date::add_days(kFrom, shift));
        shift = (shift + 7) % 700;
    }
    state.counters["rows"] = model.rowCount();
}
BENCHMARK(BM_agenda_read_stretch)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
