// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The agenda over the 100,000 events and 500 series of large_records.hpp, and
// over the crowded month of crowded_month.hpp (about 3,200 events a day): its
// first fill from a chosen date, and scrolling on to its end, which reads the
// next few weeks (or, in the crowded month, the next day). Each iteration
// includes the layout and painting the action leaves queued.
#include "bench/crowded_month.hpp"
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
#include <memory>

using namespace Qt::StringLiterals;
using namespace harnoly;

namespace {

// range(0) = 1: the crowded month.
class AgendaFixture {
public:
    explicit AgendaFixture(const benchmark::State& state)
        : from(state.range(0) == 1 ? date::make(bench::kCrowdedYear, bench::kCrowdedMonth, 1)
                                   : date::make(2012, 3, 1)) {
        if (state.range(0) == 1)
            records = std::make_unique<bench::CrowdedMonth>();
        else
            records = std::make_unique<bench::LargeRecords>();
        denom::load(std::filesystem::path(HARNOLY_DATA_DIR) / "denom.json");
        ui::set_fixed_today(from);
        view = std::make_unique<ui::AgendaView>();
        view->resize(900, 800);
        view->show_from(from);
        view->show();
        QCoreApplication::processEvents();
    }
    QScrollBar* bar() const { return view->findChild<QListView*>(u"agenda_list"_s)->verticalScrollBar(); }

    const Date from;
    std::unique_ptr<bench::TemporaryRecords> records;
    std::unique_ptr<ui::AgendaView> view;
};

void BM_agenda_first_fill(benchmark::State& state) {
    AgendaFixture fixture(state);
    long long shift = 0;
    for (auto _ : state) {
        fixture.view->show_from(date::add_days(fixture.from, shift));
        QCoreApplication::processEvents();
        shift = (shift + 1) % 7;
    }
    state.counters["rows"] = fixture.view->model()->rowCount();
}
BENCHMARK(BM_agenda_first_fill)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Each iteration scrolls to the end of what is read: the next stretch is read,
// laid out and drawn. Every two years (or past the crowded month) the list
// starts again, untimed.
void BM_agenda_scroll_on(benchmark::State& state) {
    AgendaFixture fixture(state);
    const long long span = state.range(0) == 1 ? 28 : 730;
    for (auto _ : state) {
        if (date::days_between(fixture.from, fixture.view->model()->read_until()) > span) {
            state.PauseTiming();
            fixture.view->show_from(fixture.from);
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
        fixture.bar()->setValue(fixture.bar()->maximum());
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_agenda_scroll_on)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The reading alone, without a view: one stretch of days and its rows.
void BM_agenda_read_stretch(benchmark::State& state) {
    AgendaFixture fixture(state);
    ui::AgendaModel model;
    long long shift = 0;
    for (auto _ : state) {
        model.show_from(date::add_days(fixture.from, shift));
        shift = (shift + 1) % 7;
    }
    state.counters["rows"] = model.rowCount();
}
BENCHMARK(BM_agenda_read_stretch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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
