// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The records side of the shared calendar alone, against a server kept in
// memory: what a first sync costs the records file to send 1,000 or 5,000
// events and to take them in, and a sync with nothing new over 5,000 (the
// network's share is sync_bench's).
#include "core/records/database.hpp"
#include "core/sync/records_calendar.hpp"
#include "core/sync/sync_account.hpp"
#include "core/sync/sync_run.hpp"
#include "tests/support/memory_server.hpp"

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
namespace database = harnoly::database;
namespace sync = harnoly::sync;
using harnoly::test_support::MemoryServer;

constexpr const char* kStamp = "20270102T090000Z";

// A folder of its own for the run, removed at its end.
struct ScratchDir {
    ScratchDir() {
        std::string pattern = (fs::temp_directory_path() / "harnoly-records-calendar-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("no scratch folder");
        path = pattern;
    }
    ~ScratchDir() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path path;
};

const fs::path& scratch_dir() {
    static const ScratchDir dir;
    return dir.path;
}

// A fresh shared records file named `name` with `count` events (every tenth a weekly series).
void fresh_records(const std::string& name, int count) {
    fs::remove_all(scratch_dir() / name);
    database::setup(scratch_dir() / name);
    database::init_db();
    sync::save_account({.url = "https://calendar.example.org/dav/office/", .user = "office"});
    for (int i = 0; i < count; ++i) {
        const auto d =
            harnoly::date::make(2027, 1 + static_cast<unsigned>(i % 12), 1 + static_cast<unsigned>(i % 28));
        database::add_event(d, database::EventFields{.title = "Meeting " + std::to_string(i),
                                                     .start_time = i % 3 ? "10:00" : "",
                                                     .place = "Room " + std::to_string(i % 7),
                                                     .rule = i % 10 ? "" : "FREQ=WEEKLY;COUNT=10"});
    }
}

sync::SyncReport run(MemoryServer& server) {
    sync::RecordsCalendar local("Asia/Seoul");
    return sync::run_sync(server, local, kStamp);
}

void BM_FirstSyncSends(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        fresh_records("send", count);
        MemoryServer server;
        state.ResumeTiming();
        benchmark::DoNotOptimize(run(server).sent);
    }
}

void BM_FirstSyncReceives(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    fresh_records("source", count);
    MemoryServer filled;
    run(filled);
    for (auto _ : state) {
        state.PauseTiming();
        fresh_records("receive", 0);
        MemoryServer server = filled;
        state.ResumeTiming();
        benchmark::DoNotOptimize(run(server).received);
    }
}

void BM_SyncWithNothingNew(benchmark::State& state) {
    fresh_records("steady", static_cast<int>(state.range(0)));
    MemoryServer server;
    run(server);
    for (auto _ : state)
        benchmark::DoNotOptimize(run(server).received);
}

BENCHMARK(BM_FirstSyncSends)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FirstSyncReceives)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SyncWithNothingNew)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
