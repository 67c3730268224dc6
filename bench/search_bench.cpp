// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Search and the daily backup on a pastor's archive: 100,000 events and
// repeating series over 30 years, and ten years of daily notes of 2 KB.
#include "bench/large_records.hpp"
#include "core/records/backup.hpp"
#include "core/records/database.hpp"
#include "core/records/search.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>

namespace {

using harnoly::Date;
namespace database = harnoly::database;
namespace date = harnoly::date;
namespace fs = std::filesystem;

constexpr int kNoteYears = 10;
constexpr std::size_t kNoteBytes = 2048;

// Words a note is made of; the searched words below are planted in every
// tenth note only.
constexpr std::array<const char*, 16> kWords{
    "오늘", "예배를",  "드리고", "성도들과", "함께",  "기도했다.", "말씀을", "준비하며",
    "the",  "service", "prayer", "meeting",  "choir", "practice",  "교회",   "찬양",
};

std::string note_text(int index, std::uint64_t& state) {
    std::string text = index % 10 == 0 ? "김 집사 댁 심방, 구역장 모임 보고. " : "";
    while (text.size() < kNoteBytes) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        text += kWords[(state >> 33) % kWords.size()];
        text += (state >> 40) % 9 == 0 ? "\n" : " ";
    }
    return text;
}

struct Archive {
    Archive() {
        SQLite::Database db(database::db_path(), SQLite::OPEN_READWRITE);
        SQLite::Transaction transaction(db);
        SQLite::Statement insert(db, "INSERT INTO notes (date_key, content) VALUES (?, ?)");
        std::uint64_t state = 7;
        const Date first = date::make(2016, 1, 1);
        for (int i = 0; i < kNoteYears * 365; ++i) {
            insert.bind(1, date::date_key(date::add_days(first, i)));
            insert.bind(2, note_text(i, state));
            insert.exec();
            insert.reset();
        }
        transaction.commit();
        // Rows written past the program are indexed by the first search: here, not in a timed one.
        harnoly::search::find("심방");
    }
    harnoly::bench::LargeRecords events;  // built first: it fixes the file
};

void use_archive() { static const Archive archive; }

void search(benchmark::State& state, const char* text) {
    use_archive();
    std::size_t hits = 0;
    for (auto _ : state) {
        const auto found = harnoly::search::find(text);
        hits = found.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["hits"] = static_cast<double>(hits);
}

// Three characters: the trigram index; two: the scan of every searched column.
BENCHMARK_CAPTURE(search, three_characters, "구역장")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, two_characters, "심방")->Unit(benchmark::kMillisecond);
// A word in every event title: 100,000 rows match, the newest 500 are returned.
BENCHMARK_CAPTURE(search, three_characters_every_event, "구역 모")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, two_characters_every_event, "모임")->Unit(benchmark::kMillisecond);

void BM_DailyBackup(benchmark::State& state) {
    use_archive();
    const fs::path target = database::db_path().parent_path() / "bench-copy.db";
    for (auto _ : state)
        harnoly::backup::copy_database(database::db_path(), target, harnoly::file_write::Existing::replace);
    std::error_code ec;
    state.counters["file_MB"] = static_cast<double>(fs::file_size(database::db_path(), ec)) / 1e6;
}
BENCHMARK(BM_DailyBackup)->Unit(benchmark::kMillisecond);

}  // namespace
