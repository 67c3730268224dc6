// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// What the reminders cost on the large records file (100,000 single events
// and 500 series, one event in ten and every series with alerts): planning
// the next alert (after each change), a timer's look at five minutes, and a
// start catching up a week.
#include "bench/large_records.hpp"
#include "core/records/alert_plan.hpp"
#include "core/records/events.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

namespace {

namespace database = harnoly::database;
using harnoly::Date;

class AlertedRecords : public harnoly::bench::LargeRecords {
public:
    AlertedRecords() {
        SQLite::Database db(database::db_path(), SQLite::OPEN_READWRITE);
        db.exec("UPDATE events SET alerts = '10', start_time = '10:00' WHERE rrule = '' AND id % 10 = 0");
        db.exec("UPDATE events SET alerts = '1440,30' WHERE rrule <> ''");
    }
};

void use_records() { static const AlertedRecords instance; }

database::LocalMinute minute(const char* text) { return *database::minute_from_text(text); }

database::EventSource records() {
    return [](Date from, Date to) { return database::get_events_between(from, to); };
}

void BM_PlanNextAlert(benchmark::State& state) {
    use_records();
    const database::LocalMinute now = minute("2010-03-14T09:00");
    const database::AlertPlanner planner(records(), now);
    for (auto _ : state)
        benchmark::DoNotOptimize(planner.next(now));
}
BENCHMARK(BM_PlanNextAlert)->Unit(benchmark::kMillisecond);

void BM_LookAtFiveMinutes(benchmark::State& state) {
    use_records();
    database::LocalMinute now = minute("2010-03-14T09:00");
    database::AlertPlanner planner(records(), now);
    std::size_t shown = 0;
    for (auto _ : state) {
        now += std::chrono::minutes{5};
        shown += planner.due(now).size();
    }
    state.counters["alerts"] = static_cast<double>(shown);
}
BENCHMARK(BM_LookAtFiveMinutes)->Unit(benchmark::kMillisecond);

void BM_CatchUpAWeek(benchmark::State& state) {
    use_records();
    const database::LocalMinute now = minute("2010-03-14T09:00");
    std::size_t shown = 0;
    for (auto _ : state) {
        database::AlertPlanner planner(records(), now - std::chrono::days{database::kCatchUpDays});
        shown = planner.due(now).size();
    }
    state.counters["alerts"] = static_cast<double>(shown);
}
BENCHMARK(BM_CatchUpAWeek)->Unit(benchmark::kMillisecond);

}  // namespace
