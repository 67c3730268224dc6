// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// A month of a church's records looked at, with and without ten series
// whose repeat rules libical cannot expand (each rule distinct, as a
// restored file may hold them). The first look starts from an empty cache,
// as a fresh `harnoly-cli events` or a window opening does; the goal is
// that the ten cost at most 50 ms more than none.
#include "bench/large_records.hpp"
#include "core/records/database.hpp"
#include "core/records/recurrence.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using harnoly::Date;
namespace database = harnoly::database;
namespace date = harnoly::date;

constexpr int kYear = 2026;
constexpr int kMonth = 3;

// Rules that yield no date at all, each of a kind that once sent libical
// searching up to the year 20000 (or 2582) before it gave up.
constexpr const char* kHostileRules[] = {
    "FREQ=MONTHLY;BYMONTHDAY=31;BYSETPOS=2",
    "FREQ=MONTHLY;BYMONTHDAY=30,31;BYSETPOS=3",
    "FREQ=MONTHLY;BYDAY=MO;BYSETPOS=6",
    "FREQ=MONTHLY;BYDAY=6MO",
    "FREQ=MONTHLY;BYMONTH=2;BYMONTHDAY=31",
    "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=30",
    "FREQ=YEARLY;INTERVAL=4;BYMONTH=2;BYMONTHDAY=29",
    "FREQ=DAILY;BYMONTHDAY=-1",
    "FREQ=DAILY;BYDAY=1MO",
    "FREQ=MONTHLY;INTERVAL=2;BYMONTH=1,3",
};

// The month's own events: 200 single events and the series a church keeps
// (services, meetings, anniversaries), started over the years before.
class MonthRecords : public harnoly::bench::TemporaryRecords {
public:
    explicit MonthRecords(bool hostile) {
        SQLite::Database db(database::db_path(), SQLite::OPEN_READWRITE);
        SQLite::Transaction transaction(db);
        SQLite::Statement insert(
            db, "INSERT INTO events (date_key, title, start_time, rrule) VALUES (?, ?, ?, ?)");
        const auto add = [&](Date day, const std::string& title, const char* time, const std::string& rule) {
            insert.bind(1, date::date_key(day));
            insert.bind(2, title);
            insert.bind(3, time);
            insert.bind(4, rule);
            insert.exec();
            insert.reset();
        };
        for (int i = 0; i < 200; ++i)
            add(date::make(kYear, kMonth, static_cast<unsigned>(i % 31 + 1)), "심방 " + std::to_string(i), "",
                "");
        for (int i = 0; i < 20; ++i) {
            const Date start =
                date::make(2000 + i, static_cast<unsigned>(i % 12 + 1), static_cast<unsigned>(i % 28 + 1));
            add(start, "예배 " + std::to_string(i), "19:30", harnoly::bench::series_rule(i, start));
        }
        for (int i = 0; hostile && i < static_cast<int>(std::size(kHostileRules)); ++i)
            add(date::make(2025, 2, static_cast<unsigned>(i + 1)), "복원된 일정 " + std::to_string(i), "",
                kHostileRules[i]);
        transaction.commit();
    }
};

const MonthRecords& records(bool hostile) {
    static const auto plain = std::make_unique<MonthRecords>(false);
    static const auto with_hostile = std::make_unique<MonthRecords>(true);
    return hostile ? *with_hostile : *plain;
}

// state.range(0): how many hostile series the file holds (0 or 10).
void BM_MonthFirstLook(benchmark::State& state) {
    const bool hostile = state.range(0) > 0;
    records(hostile).use();
    std::size_t days = 0;
    for (auto _ : state) {
        state.PauseTiming();
        harnoly::recurrence::clear_cache();
        state.ResumeTiming();
        const auto month = database::get_events_for_month(kYear, kMonth);
        days += month.size();
        benchmark::DoNotOptimize(month);
    }
    state.counters["days_with_events"] = benchmark::Counter(static_cast<double>(days) / state.iterations());
}
BENCHMARK(BM_MonthFirstLook)->ArgName("hostile_series")->Arg(0)->Arg(10)->Unit(benchmark::kMillisecond);

// The same month looked at again, its series' dates kept from the first look.
void BM_MonthAgain(benchmark::State& state) {
    const bool hostile = state.range(0) > 0;
    records(hostile).use();
    harnoly::recurrence::clear_cache();
    database::get_events_for_month(kYear, kMonth);
    for (auto _ : state)
        benchmark::DoNotOptimize(database::get_events_for_month(kYear, kMonth));
}
BENCHMARK(BM_MonthAgain)->ArgName("hostile_series")->Arg(0)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
