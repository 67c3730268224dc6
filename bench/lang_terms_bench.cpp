// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Costs of the English book names and the style sheet on the paths the month
// grid and the day panel take at every redraw.
#include "palette/theme.hpp"
#include "text/lang.hpp"
#include "text/lang_terms.hpp"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

void english_on() {
    if (!harnoly::lang::is_en())
        harnoly::lang::toggle();
}

void BM_tr_reading(benchmark::State& state) {
    english_on();
    const QString reading = u"시편 146:5-10; 누가복음 1:46b-55"_s;
    for (auto _ : state)
        benchmark::DoNotOptimize(harnoly::lang::tr_reading(reading));
}
BENCHMARK(BM_tr_reading);

void BM_global_qss(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(harnoly::theme::global_qss());
}
BENCHMARK(BM_global_qss);

}  // namespace
