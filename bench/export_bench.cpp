// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// What harnoly-cli pays to export: ten years of the church year as
// iCalendar, and one church year as a PDF sheet, each written to a file.
#include "cli/cli.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kOut = fs::temp_directory_path() / "harnoly-export-bench";

void run_or_fail(benchmark::State& state, const std::vector<std::string>& args) {
    std::ostringstream out, err;
    if (harnoly::cli::run(args, out, err) != harnoly::cli::kExitOk)
        state.SkipWithError(err.str().c_str());
}

// An empty records file, so that no events or sermon titles of the user's own come in.
std::string empty_records() {
    fs::create_directories(kOut);
    const fs::path db = kOut / "empty.db";
    fs::remove(db);
    std::ofstream{db};
    return db.string();
}

void BM_IcsTenYears(benchmark::State& state) {
    fs::create_directories(kOut);
    for (auto _ : state)
        run_or_fail(state, {"ics", "2021-01-01", "2030-12-31", "-o", (kOut / "ten.ics").string()});
}
BENCHMARK(BM_IcsTenYears)->Unit(benchmark::kMillisecond);

// Years 1 to 9999 written as they are made; the peak memory of the whole
// command is measured by `/usr/bin/time -v harnoly-cli ics 0001-01-01 9999-12-31 -o FILE`
// (goal: under 300 MB).
void BM_IcsAllYears(benchmark::State& state) {
    fs::create_directories(kOut);
    for (auto _ : state)
        run_or_fail(state, {"ics", "0001-01-01", "9999-12-31", "-o", (kOut / "all.ics").string()});
}
BENCHMARK(BM_IcsAllYears)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ChurchYearPdf(benchmark::State& state) {
    const std::string db = empty_records();
    for (auto _ : state) {
        run_or_fail(state, {"pdf", "year", "2026", "--db", db, "-o", (kOut / "year.pdf").string()});
    }
}
BENCHMARK(BM_ChurchYearPdf)->Unit(benchmark::kMillisecond);

void BM_MonthPdf(benchmark::State& state) {
    const std::string db = empty_records();
    for (auto _ : state) {
        run_or_fail(state, {"pdf", "month", "2026-04", "--db", db, "-o", (kOut / "month.pdf").string()});
    }
}
BENCHMARK(BM_MonthPdf)->Unit(benchmark::kMillisecond);

}  // namespace
