// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/korean/holiday_data.hpp"
#include "core/korean/holidays.hpp"
#include "core/korean/lunar.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

namespace date = harnoly::date;
namespace holidays = harnoly::holidays;
namespace lunar = harnoly::lunar;
using harnoly::Date;

const std::filesystem::path kData = std::filesystem::path(HARNOLY_DATA_DIR) / "holidays_kr.json";

// The first lunar date asked for in a year: ICU works out the months of the
// lunar year (and of the year before when the date precedes its new year).
void BM_LunarFirstLookupInAYear(benchmark::State& state) {
    int year = 1950;
    for (auto _ : state)
        benchmark::DoNotOptimize(lunar::from_solar(date::make(year++, 6, 1)));
}
BENCHMARK(BM_LunarFirstLookupInAYear)->Iterations(100)->Unit(benchmark::kMicrosecond);

// Working out one year's holidays, substitutes included, lunar months known.
void BM_HolidaysComputeYear(benchmark::State& state) {
    const holidays::HolidayData data = holidays::read_holiday_data(kData);
    holidays::compute_year(data, 2026);
    for (auto _ : state)
        benchmark::DoNotOptimize(holidays::compute_year(data, 2026));
}
BENCHMARK(BM_HolidaysComputeYear)->Unit(benchmark::kMicrosecond);

void BM_LoadHolidayFile(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(holidays::read_holiday_data(kData));
}
BENCHMARK(BM_LoadHolidayFile)->Unit(benchmark::kMicrosecond);

// What the month grid asks for its 42 cells: a lunar date and the holidays of
// each day.
void grid_month(int year, int month) {
    const Date first = date::sunday_on_or_before(date::make(year, static_cast<unsigned>(month), 1));
    int holiday_year = date::year_of(first);
    auto year_holidays = holidays::of_year(holiday_year);
    std::size_t holiday_count = 0;
    for (int i = 0; i < 42; ++i) {
        const Date d = date::add_days(first, i);
        if (date::year_of(d) != holiday_year)
            year_holidays = holidays::of_year(holiday_year = date::year_of(d));
        benchmark::DoNotOptimize(lunar::from_solar(d));
        holiday_count += year_holidays->on(d).size();
    }
    benchmark::DoNotOptimize(holiday_count);
}

// A jump to a January three years on, none of whose lunar years were asked
// for before: the worst a month move pays.
void BM_MonthGridInAnUnseenYear(benchmark::State& state) {
    holidays::set_file(kData);
    int year = 2052;
    for (auto _ : state) {
        grid_month(year, 1);
        year += 3;
    }
}
BENCHMARK(BM_MonthGridInAnUnseenYear)->Iterations(15)->Unit(benchmark::kMicrosecond);

// Arg 0: the same month again; arg 1: the next month each time, through the
// years, so the kept holiday years turn over.
void BM_MonthGridLunarAndHolidays(benchmark::State& state) {
    holidays::set_file(kData);
    const bool moving = state.range(0) != 0;
    int year = 2026, month = 9;
    for (auto _ : state) {
        grid_month(year, month);
        if (moving && ++month > 12) {
            month = 1;
            year = year == lunar::kLastYear ? lunar::kFirstYear + 1 : year + 1;
        }
    }
}
BENCHMARK(BM_MonthGridLunarAndHolidays)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
