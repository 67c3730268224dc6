// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Cost of building key-date tables, classifying dates and naming them.
#include "core/calendar/day_names.hpp"
#include "core/calendar/denom.hpp"
#include "core/calendar/easter.hpp"
#include "core/calendar/liturgical.hpp"

#include <benchmark/benchmark.h>

namespace harnoly {
namespace {

// Loads the shipped configuration before timing, so no run includes the file read.
void load_configuration() { denom::current(); }

int next_year(int year) { return year == 2600 ? 1600 : year + 1; }

void BM_GetKeyDates(benchmark::State& state) {
    int year = 1600;
    for (auto _ : state) {
        benchmark::DoNotOptimize(easter::get_key_dates(year));
        year = next_year(year);
    }
}
BENCHMARK(BM_GetKeyDates);

// The built-in dates and the configuration's four special Sundays.
void BM_GetYearDates(benchmark::State& state) {
    load_configuration();
    int year = 1600;
    for (auto _ : state) {
        benchmark::DoNotOptimize(easter::get_year_dates(year));
        year = next_year(year);
    }
}
BENCHMARK(BM_GetYearDates);

void BM_GetLiturgicalDayWithSharedTable(benchmark::State& state) {
    load_configuration();
    const easter::YearDates table = easter::get_year_dates(2026);
    Date d = date::make(2026, 1, 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(liturgical::get_liturgical_day(d, table));
        d = date::month_of(d) == 12 && date::day_of(d) == 31 ? date::make(2026, 1, 1) : date::add_days(d, 1);
    }
}
BENCHMARK(BM_GetLiturgicalDayWithSharedTable);

// A numbered Sunday's English name, as the grid renders it.
void BM_NameTextEnglish(benchmark::State& state) {
    load_configuration();
    const liturgical::DayName name{liturgical::NameKind::lent_sunday, 3};
    for (auto _ : state)
        benchmark::DoNotOptimize(names::name_text(name, names::Lang::en));
}
BENCHMARK(BM_NameTextEnglish);

// Every day of 100 years, one key-date table per year, as a calendar view would.
void BM_ClassifyHundredYears(benchmark::State& state) {
    load_configuration();
    std::int64_t days = 0;
    for (auto _ : state) {
        for (int year = 2000; year < 2100; ++year) {
            const easter::YearDates table = easter::get_year_dates(year);
            for (Date d = date::make(year, 1, 1); date::year_of(d) == year; d = date::add_days(d, 1)) {
                benchmark::DoNotOptimize(liturgical::get_liturgical_day(d, table));
                ++days;
            }
        }
    }
    state.SetItemsProcessed(days);
}
BENCHMARK(BM_ClassifyHundredYears)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace harnoly
