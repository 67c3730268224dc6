// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/calendar/lectionary.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

namespace lectionary = harnoly::lectionary;

const std::filesystem::path kData = std::filesystem::path(HARNOLY_DATA_DIR) / "lectionary.json";

// The one parse per run: read, check and index the shipped file.
void BM_LoadShippedFile(benchmark::State& state) {
    for (auto _ : state) {
        lectionary::set_file(kData);
        benchmark::DoNotOptimize(lectionary::get_all_years());
    }
}
BENCHMARK(BM_LoadShippedFile)->Unit(benchmark::kMicrosecond);

// What the day panel pays for each date it loads.
void BM_GetReadings(benchmark::State& state) {
    lectionary::set_file(kData);
    lectionary::get_readings("advent_1", "A");
    for (auto _ : state) {
        benchmark::DoNotOptimize(lectionary::get_readings("proper_17", "c"));
    }
}
BENCHMARK(BM_GetReadings);

}  // namespace
