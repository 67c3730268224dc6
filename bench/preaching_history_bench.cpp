// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The preaching history on thirty years of weekly sermons (see
// thirty_years_of_sermons.hpp): the panel's lookup for a Sunday (goal: 5 ms or less), the preaching map
// of the thirty years (goal: 50 ms or less), and finding the references in
// a long sermon.
#include "bench/thirty_years_of_sermons.hpp"
#include "core/calendar/denom.hpp"
#include "core/calendar/lectionary.hpp"
#include "core/calendar/liturgical.hpp"
#include "core/calendar/passage_finder.hpp"
#include "core/records/preaching_history.hpp"
#include "core/records/preaching_map.hpp"
#include "core/records/sermon_passages.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <string>

namespace {

using harnoly::Date;
namespace date = harnoly::date;
namespace history = harnoly::history;
namespace lectionary = harnoly::lectionary;
namespace liturgical = harnoly::liturgical;

using harnoly::bench::kFirstSermonYear;
using harnoly::bench::kLastSermonYear;
using harnoly::bench::sermons;

void lookup(benchmark::State& state, Date d) {
    sermons().records.use();
    const liturgical::LiturgicalDay day = liturgical::get_liturgical_day(d);
    const std::vector<harnoly::scripture::Passage> readings =
        history::reading_passages(*lectionary::get_readings(day.lectionary_key(), day.lectionary_year()));
    std::size_t listed = 0;
    for (auto _ : state) {
        const std::vector<history::Entry> entries = history::before_on(d, readings);
        listed = entries.size();
        benchmark::DoNotOptimize(entries.data());
    }
    state.counters["sermons"] = sermons().count;
    state.counters["listed"] = static_cast<double>(listed);
}

void BM_HistoryEaster2027(benchmark::State& state) { lookup(state, date::make(2027, 3, 28)); }
BENCHMARK(BM_HistoryEaster2027)->Unit(benchmark::kMillisecond);

void BM_HistoryProper14Of2025(benchmark::State& state) { lookup(state, date::make(2025, 8, 10)); }
BENCHMARK(BM_HistoryProper14Of2025)->Unit(benchmark::kMillisecond);

void BM_PreachingMapThirtyYears(benchmark::State& state) {
    sermons().records.use();
    for (auto _ : state) {
        const harnoly::preaching_map::Coverage map =
            harnoly::preaching_map::coverage(kFirstSermonYear, kLastSermonYear);
        benchmark::DoNotOptimize(map.counts.data());
        benchmark::DoNotOptimize(map.unpreached());
    }
    state.counters["sermons"] = sermons().count;
}
BENCHMARK(BM_PreachingMapThirtyYears)->Unit(benchmark::kMillisecond);

// A sermon of about 20 KB with a reference every few lines.
void BM_FindPassagesInALongSermon(benchmark::State& state) {
    std::string text;
    while (text.size() < 20000)
        text += "요한복음 20:11-18 말씀에서 마리아는 울고 있었습니다. 오후 3:16 PM에 모입니다.\n";
    for (auto _ : state)
        benchmark::DoNotOptimize(harnoly::scripture::find_passages(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_FindPassagesInALongSermon)->Unit(benchmark::kMicrosecond);

}  // namespace
