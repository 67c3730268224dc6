// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Month and day queries on a large events table with repeating series, and
// note save/load round trips.
#include "bench/large_records.hpp"
#include "core/records/database.hpp"
#include "core/records/recurrence.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using harnoly::Date;
namespace database = harnoly::database;
namespace date = harnoly::date;

using harnoly::bench::kFirstYear;
using harnoly::bench::kYears;

// The records are built on the first call and shared by every benchmark in this program, so notes
// saved by one stay in the file for the next.
void use_large_database() { static const harnoly::bench::LargeRecords instance; }

// The months the steady-state benchmarks ask for: two years, each month
// looked at once before timing, as the grid shows a month before its days.
constexpr int kFirstSeenYear = 2010;
constexpr int kSeenMonths = 24;

// Index 13 gives 2011 and month 13 % 12 + 1 = 2, February; indexes 0 to 23 run from January 2010
// to December 2011.
int seen_year(int index) { return kFirstSeenYear + index / 12; }
int seen_month(int index) { return index % 12 + 1; }

// Called for its side effect, the results being dropped. Each steady-state query benchmark calls
// it again, since the first-look benchmark empties the recurrence cache in between.
void look_at_seen_months() {
    for (int i = 0; i < kSeenMonths; ++i)
        database::get_events_for_month(seen_year(i), seen_month(i));
}

void BM_GetEventsForMonth(benchmark::State& state) {
    use_large_database();
    look_at_seen_months();
    int month_index = 0;
    std::size_t events = 0;
    for (auto _ : state) {
        const auto month = database::get_events_for_month(seen_year(month_index), seen_month(month_index));
        for (const auto& [key, list] : month)
            events += list.size();
        benchmark::DoNotOptimize(month);
        month_index = (month_index + 1) % kSeenMonths;
    }
    // The total over all iterations divided by their number gives the average per query; an event
    // counts once for each day list it appears in.
    state.counters["events_per_query"] = benchmark::Counter(static_cast<double>(events) / state.iterations());
}
BENCHMARK(BM_GetEventsForMonth)->Unit(benchmark::kMillisecond);

// What the grid reads instead: each day's count and first two lines.
void BM_GetDayEventsForMonth(benchmark::State& state) {
    use_large_database();
    // The warming goes through the full month query, although the timed call is the shorter
    // per-day one.
    look_at_seen_months();
    int month_index = 0;
    for (auto _ : state) {
        const int year = seen_year(month_index), month = seen_month(month_index);
        benchmark::DoNotOptimize(
            database::get_day_events(harnoly::date::make(year, static_cast<unsigned>(month), 1),
                                     harnoly::date::last_day_of_month(year, month), 2));
        month_index = (month_index + 1) % kSeenMonths;
    }
}
BENCHMARK(BM_GetDayEventsForMonth)->Unit(benchmark::kMillisecond);

// The first look at a month: no series has its dates worked out yet.
void BM_GetEventsForMonthFirstLook(benchmark::State& state) {
    use_large_database();
    int month_index = 0;
    for (auto _ : state) {
        // The query itself refills the cache, so it must be emptied before every iteration; the
        // pause keeps that work out of the measured time.
        state.PauseTiming();
        harnoly::recurrence::clear_cache();
        state.ResumeTiming();
        benchmark::DoNotOptimize(
            database::get_events_for_month(kFirstYear + month_index / 12, month_index % 12 + 1));
        // A stride of seven months goes from January to August to March of the next year. As 7 and
        // 12 share no factor, twelve steps touch each calendar month once.
        month_index = (month_index + 7) % (kYears * 12);
    }
}
BENCHMARK(BM_GetEventsForMonthFirstLook)->Unit(benchmark::kMillisecond);

void BM_GetEventsForDay(benchmark::State& state) {
    use_large_database();
    look_at_seen_months();
    const Date first = date::make(kFirstSeenYear, 1, 1);
    long long offset = 0;
    std::size_t events = 0;
    for (auto _ : state) {
        const auto day = database::get_events(date::add_days(first, offset));
        events += day.size();
        benchmark::DoNotOptimize(day);
        // 2010 and 2011 have 365 days each, so offsets 0 to 729 stay within the months already
        // looked at.
        offset = (offset + 1) % 730;
    }
    state.counters["events_per_query"] = benchmark::Counter(static_cast<double>(events) / state.iterations());
}
BENCHMARK(BM_GetEventsForDay)->Unit(benchmark::kMicrosecond);

void BM_SaveNote(benchmark::State& state) {
    use_large_database();
    const std::string text(static_cast<std::size_t>(state.range(0)), 'n');
    // The day moves on with each save and starts again here whenever the benchmark function is
    // called, so a later run can write over notes an earlier one left.
    Date day = date::make(2020, 1, 1);
    for (auto _ : state) {
        database::save_note(day, text);
        day = date::add_days(day, 1);
    }
}
BENCHMARK(BM_SaveNote)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_LoadNote(benchmark::State& state) {
    use_large_database();
    const Date day = date::make(2021, 6, 1);
    // Saved before timing, so the note read back has this run's length, whatever was stored for
    // that day before.
    database::save_note(day, std::string(static_cast<std::size_t>(state.range(0)), 'n'));
    for (auto _ : state)
        benchmark::DoNotOptimize(database::load_note(day));
}
BENCHMARK(BM_LoadNote)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_SaveThenLoadNote(benchmark::State& state) {
    use_large_database();
    const Date day = date::make(2022, 6, 1);
    std::string text = "오늘의 목회 메모 ";
    int round = 0;
    for (auto _ : state) {
        // The last byte is the trailing space, then the previous digit. Replacing that single
        // ASCII byte leaves the Korean text before it valid UTF-8 and makes each save differ from
        // the one before, so a stale read fails the comparison.
        text.back() = static_cast<char>('0' + round++ % 10);
        database::save_note(day, text);
        if (database::load_note(day) != text)
            state.SkipWithError("note did not round-trip");
    }
}
BENCHMARK(BM_SaveThenLoadNote)->Unit(benchmark::kMicrosecond);

}  // namespace
