// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// What keeping the records safe costs on a large file (100,000 events and
// series over 30 years): the look before each search for rows another program
// wrote, the schema check of every start, and a restore that rebuilds the
// file and writes it in through SQLite's backup.
#include "bench/large_records.hpp"
#include "core/records/backup.hpp"
#include "core/records/database.hpp"
#include "core/records/db_access.hpp"
#include "core/records/restore.hpp"
#include "core/records/search.hpp"
#include "core/records/search_index.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

namespace database = harnoly::database;
namespace fs = std::filesystem;

harnoly::bench::LargeRecords& records() {
    static harnoly::bench::LargeRecords large;
    static const bool indexed = [] {
        harnoly::search::find("구역 모임");  // indexes the rows written directly
        return true;
    }();
    (void)indexed;
    large.use();
    return large;
}

void index_keys_check(benchmark::State& state) {
    records();
    for (auto _ : state) {
        SQLite::Database db = database::access::connect(database::db_path());
        benchmark::DoNotOptimize(database::search_index::keys_in_step(db));
    }
}
BENCHMARK(index_keys_check)->Unit(benchmark::kMillisecond);

void open_up_to_date(benchmark::State& state) {
    records();
    for (auto _ : state)
        benchmark::DoNotOptimize(database::init_db());
}
BENCHMARK(open_up_to_date)->Unit(benchmark::kMillisecond);

void restore_large(benchmark::State& state) {
    records();
    const fs::path copy = database::db_path().parent_path().parent_path() / "large-backup.db";
    harnoly::backup::copy_database(database::db_path(), copy, harnoly::file_write::Existing::replace);
    for (auto _ : state) {
        const harnoly::restore::RestoreResult result = harnoly::restore::restore(copy, database::db_path());
        state.PauseTiming();
        fs::remove(result.safety_copy);
        state.ResumeTiming();
    }
    state.counters["MB"] = static_cast<double>(fs::file_size(copy)) / 1e6;
}
BENCHMARK(restore_large)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
