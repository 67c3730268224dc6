// Cost of building key-date tables and classifying dates.
#include "core/denom.hpp"
#include "core/easter.hpp"
#include "core/liturgical.hpp"

#include <benchmark/benchmark.h>

namespace harnoly {
namespace {

// Loads the shipped configuration before timing, so no run includes the file read.
void load_configuration() { denom::current(); }

void BM_GetKeyDates(benchmark::State& state) {
    load_configuration();
    int year = 1600;
    for (auto _ : state) {
        benchmark::DoNotOptimize(easter::get_key_dates(year));
        year = year == 2600 ? 1600 : year + 1;
    }
}
BENCHMARK(BM_GetKeyDates);

void BM_GetLiturgicalDayWithSharedTable(benchmark::State& state) {
    load_configuration();
    const easter::KeyDates table = easter::get_key_dates(2026);
    Date d = date::make(2026, 1, 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(liturgical::get_liturgical_day(d, table));
        d = date::month_of(d) == 12 && date::day_of(d) == 31 ? date::make(2026, 1, 1) : date::add_days(d, 1);
    }
}
BENCHMARK(BM_GetLiturgicalDayWithSharedTable);

// Every day of 100 years, one key-date table per year, as a calendar view would.
void BM_ClassifyHundredYears(benchmark::State& state) {
    load_configuration();
    std::int64_t days = 0;
    for (auto _ : state) {
        for (int year = 2000; year < 2100; ++year) {
            const easter::KeyDates table = easter::get_key_dates(year);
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
