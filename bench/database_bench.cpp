// Month queries on a large events table, and note save/load round trips.
#include "core/database.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;
using harnoly::Date;
namespace database = harnoly::database;
namespace date = harnoly::date;

constexpr int kEventCount = 100000;
constexpr int kFirstYear = 1997;
constexpr int kYears = 30;

// A temporary database of kEventCount events spread over kYears years,
// written in one transaction and removed at exit.
class LargeDatabase {
public:
    LargeDatabase() {
        std::string pattern = (fs::temp_directory_path() / "harnoly-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary directory");
        root_ = pattern;
        database::setup(root_ / "data");
        database::init_db();

        const Date first = date::make(kFirstYear, 1, 1);
        const long long span = date::days_between(first, date::make(kFirstYear + kYears, 1, 1));
        SQLite::Database db(database::db_path(), SQLite::OPEN_READWRITE);
        SQLite::Transaction transaction(db);
        SQLite::Statement insert(db, "INSERT INTO events (date_key, title, color) VALUES (?, ?, ?)");
        std::uint64_t state = 42;
        for (int i = 0; i < kEventCount; ++i) {
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            const Date day = date::add_days(first, static_cast<long long>((state >> 33) % span));
            insert.bind(1, date::date_key(day));
            insert.bind(2, "구역 모임 " + std::to_string(i));
            insert.bind(3, "#1565C0");
            insert.exec();
            insert.reset();
        }
        transaction.commit();
    }
    ~LargeDatabase() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

private:
    fs::path root_;
};

void use_large_database() { static const LargeDatabase instance; }

void BM_GetEventsForMonth(benchmark::State& state) {
    use_large_database();
    int month_index = 0;
    std::size_t events = 0;
    for (auto _ : state) {
        const auto month = database::get_events_for_month(kFirstYear + month_index / 12, month_index % 12 + 1);
        for (const auto& [key, list] : month) events += list.size();
        benchmark::DoNotOptimize(month);
        month_index = (month_index + 1) % (kYears * 12);
    }
    state.counters["events_per_query"] = benchmark::Counter(static_cast<double>(events) / state.iterations());
}
BENCHMARK(BM_GetEventsForMonth)->Unit(benchmark::kMillisecond);

void BM_GetEventsForDay(benchmark::State& state) {
    use_large_database();
    Date day = date::make(2010, 1, 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(database::get_events(day));
        day = date::add_days(day, 1);
    }
}
BENCHMARK(BM_GetEventsForDay)->Unit(benchmark::kMicrosecond);

void BM_SaveNote(benchmark::State& state) {
    use_large_database();
    const std::string text(static_cast<std::size_t>(state.range(0)), 'n');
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
    database::save_note(day, std::string(static_cast<std::size_t>(state.range(0)), 'n'));
    for (auto _ : state) benchmark::DoNotOptimize(database::load_note(day));
}
BENCHMARK(BM_LoadNote)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_SaveThenLoadNote(benchmark::State& state) {
    use_large_database();
    const Date day = date::make(2022, 6, 1);
    std::string text = "오늘의 목회 메모 ";
    int round = 0;
    for (auto _ : state) {
        text.back() = static_cast<char>('0' + round++ % 10);
        database::save_note(day, text);
        if (database::load_note(day) != text) state.SkipWithError("note did not round-trip");
    }
}
BENCHMARK(BM_SaveThenLoadNote)->Unit(benchmark::kMicrosecond);

}  // namespace
