// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The calendar import of 10,000 events (goal: at most 1 s), into an empty
// records file and again into one that holds them all (every UID found).
#include "core/exchange/ics_import.hpp"
#include "core/records/database.hpp"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// One fixed folder under the system's temporary directory, shared by both import benchmarks. It is
// emptied before use, not at exit, so the last run's records stay there.
const fs::path kDir = fs::temp_directory_path() / "harnoly-ics-import-bench";

// 10,000 events over 2027: timed in UTC, all day, a tenth of them weekly series.
std::string ten_thousand_events() {
    std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//bench//EN\r\n";
    char line[512];
    for (int i = 0; i < 10'000; ++i) {
        // Days stop at 28 so that every month has them. For example, i = 27 gives 28 January, i =
        // 28 gives 1 February, and i = 336 is back at 1 January.
        const int day = 1 + i % 28, month = 1 + (i / 28) % 12;
        // An event takes under 200 bytes even with its rule, so the buffer never cuts one short.
        // The UID carries i, which keeps all 10,000 distinct.
        std::snprintf(
            line, sizeof line,
            "BEGIN:VEVENT\r\nUID:bench-%d@example.org\r\nDTSTART:2027%02d%02dT%02d0000Z\r\n"
            "DTEND:2027%02d%02dT%02d3000Z\r\nSUMMARY:모임 %d\r\nLOCATION:교육관\r\n%sEND:VEVENT\r\n",
            i, month, day, i % 12, month, day, i % 12, i,
            i % 10 == 0 ? "RRULE:FREQ=WEEKLY;COUNT=10\r\n" : "");
        text += line;
    }
    return text + "END:VCALENDAR\r\n";
}

// Leaves an empty records file in use, whatever an earlier run left behind. The path must be set
// before init_db, which takes none itself.
void fresh_records() {
    fs::remove_all(kDir);
    harnoly::database::setup(kDir);
    harnoly::database::init_db();
}

void BM_ParseTenThousand(benchmark::State& state) {
    const std::string text = ten_thousand_events();
    for (auto _ : state)
        benchmark::DoNotOptimize(harnoly::ics::parse_calendar(text, "Asia/Seoul"));
}
BENCHMARK(BM_ParseTenThousand)->Unit(benchmark::kMillisecond);

void BM_ImportTenThousandIntoEmptyRecords(benchmark::State& state) {
    const std::string text = ten_thousand_events();
    for (auto _ : state) {
        // Emptying the file is kept off the clock, but each pass needs it: with the UIDs already
        // there, nothing would count as added.
        state.PauseTiming();
        fresh_records();
        state.ResumeTiming();
        const harnoly::ics::ImportSummary summary =
            harnoly::ics::import_events(harnoly::ics::parse_calendar(text, "Asia/Seoul"), false);
        // A weekly series counts as one event here, not as its ten occurrences.
        if (summary.added != 10'000)
            state.SkipWithError("not every event was added");
    }
}
BENCHMARK(BM_ImportTenThousandIntoEmptyRecords)->Unit(benchmark::kMillisecond);

void BM_ImportTenThousandAgain(benchmark::State& state) {
    const std::string text = ten_thousand_events();
    // Filled once, outside the timed loop. Later passes change nothing, so each meets the same
    // records without a reset.
    fresh_records();
    harnoly::ics::import_events(harnoly::ics::parse_calendar(text, "Asia/Seoul"), false);
    for (auto _ : state) {
        const harnoly::ics::ImportSummary summary =
            harnoly::ics::import_events(harnoly::ics::parse_calendar(text, "Asia/Seoul"), false);
        if (summary.unchanged != 10'000)
            state.SkipWithError("a second import changed something");
    }
}
BENCHMARK(BM_ImportTenThousandAgain)->Unit(benchmark::kMillisecond);

}  // namespace
