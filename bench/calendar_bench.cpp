// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The month grid's two frequent redraws: after a click on a day of the
// displayed month (only the old and the new selected cell change) and after
// moving to the next or previous month. Each iteration includes the layout
// and painting that the action leaves queued.
#include "bench/large_records.hpp"
#include "core/calendar/denom.hpp"
#include "core/records/conflict_copies.hpp"
#include "core/records/database.hpp"
#include "tests/support/temp_dir.hpp"
#include "text/today.hpp"
#include "ui/window/calendar_widget.hpp"
#include "ui/window/day_cell.hpp"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

using namespace Qt::StringLiterals;
using namespace harnoly;

namespace {

// A shown grid on August 2026 over a database with events on most days, or
// (`large`) over the 100,000 events and 500 series of large_records.hpp;
// with `conflict`, one conflict copy waits on 10 August, so each month drawn
// looks for the days it lies on.
class GridFixture {
public:
    explicit GridFixture(bool large = false, bool conflict = false) {
        if (large) {
            _large = std::make_unique<bench::LargeRecords>();
        } else {
            database::setup(_dir.path());
            database::init_db();
            add_sample_events();
        }
        if (conflict) {
            database::add_event(date::make(2026, 8, 10), {.title = "당회", .uid = "shared-bench"});
            database::add_event(date::make(2026, 8, 10), {.title = "당회 (수정)", .uid = "copy-bench"});
            database::mark_conflict_copy("copy-bench", "shared-bench", "SUMMARY");
        }
        denom::load(std::filesystem::path(HARNOLY_DATA_DIR) / "denom.json");
        ui::set_fixed_today(date::make(2026, 8, 12));
        _grid = std::make_unique<ui::CalendarWidget>();
        _grid->resize(900, 800);
        _grid->show();
        QCoreApplication::processEvents();
    }

    void press(int cell_index) {
        auto* cell = _grid->findChild<ui::DayCell*>(u"DayCell_%1"_s.arg(cell_index));
        const QPointF at(10, 10);
        QMouseEvent event(QEvent::MouseButtonPress, at, cell->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(cell, &event);
    }

    QPushButton* button(const QString& name) { return _grid->findChild<QPushButton*>(name); }

private:
    static void add_sample_events() {
        for (int month = 7; month <= 9; ++month) {
            for (unsigned day = 1; day <= 28; day += 2) {
                const Date d = date::make(2026, static_cast<unsigned>(month), day);
                database::add_event(d, "구역 예배");
                if (day % 3 == 0)
                    database::add_event(d, "성가대 연습과 교사 회의");
                if (day % 5 == 0)
                    database::add_event(d, "심방");
            }
        }
    }

    test_support::TempDir _dir;
    std::unique_ptr<bench::LargeRecords> _large;
    std::unique_ptr<ui::CalendarWidget> _grid;  // built once the database is set up
};

void BM_click_in_month(benchmark::State& state) {
    GridFixture fixture;
    // Cells 15 and 16 are 9 and 10 August 2026.
    int cell = 15;
    for (auto _ : state) {
        fixture.press(cell);
        QCoreApplication::processEvents();
        cell = cell == 15 ? 16 : 15;
    }
}
BENCHMARK(BM_click_in_month)->Unit(benchmark::kMillisecond);

// range(0) = 1: over the large records file; 2: the same with a conflict copy.
void BM_navigate_month(benchmark::State& state) {
    GridFixture fixture(state.range(0) >= 1, state.range(0) == 2);
    QPushButton* next = fixture.button(u"next_btn"_s);
    QPushButton* prev = fixture.button(u"prev_btn"_s);
    bool forward = true;
    for (auto _ : state) {
        (forward ? next : prev)->click();
        QCoreApplication::processEvents();
        forward = !forward;
    }
}
BENCHMARK(BM_navigate_month)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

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
