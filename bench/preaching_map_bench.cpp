// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The preaching map of thirty years as the window shows it (goal: 50 ms or
// less): the counts read and the map drawn, and the dialog opened whole.
#include "bench/thirty_years_of_sermons.hpp"
#include "core/records/preaching_map.hpp"
#include "ui/dialogs/preaching_map_dialog.hpp"
#include "ui/dialogs/preaching_map_view.hpp"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QImage>
#include <QPainter>

namespace {

using harnoly::bench::kFirstSermonYear;
using harnoly::bench::kLastSermonYear;
using harnoly::bench::sermons;

void BM_MapReadAndDrawnThirtyYears(benchmark::State& state) {
    sermons().records.use();
    harnoly::ui::PreachingMapView view;
    for (auto _ : state) {
        view.show_map(harnoly::preaching_map::coverage(kFirstSermonYear, kLastSermonYear), {});
        QImage image(view.sizeHint(), QImage::Format_RGB32);
        QPainter painter(&image);
        view.paint_map(painter, false);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_MapReadAndDrawnThirtyYears)->Unit(benchmark::kMillisecond);

void BM_MapDialogOpened(benchmark::State& state) {
    sermons().records.use();
    for (auto _ : state) {
        harnoly::ui::PreachingMapDialog dialog(kLastSermonYear);
        benchmark::DoNotOptimize(&dialog);
    }
}
BENCHMARK(BM_MapDialogOpened)->Unit(benchmark::kMillisecond);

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
