// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Loading large data files: 20,000 special Sundays and a lectionary of 60,000
// entries, generated into a temp directory, each loaded from the file.
#include "core/calendar/denom.hpp"
#include "core/calendar/lectionary.hpp"
#include "tests/support/temp_dir.hpp"

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <string>

namespace {

namespace denom = harnoly::denom;
namespace lectionary = harnoly::lectionary;

// The directory is made on the first call and shared by both generators. Being a function-local
// static, it lasts until the program exits, so a path returned by a generator stays valid for the
// whole benchmark that loads it.
const harnoly::test_support::TempDir& temp_dir() {
    static const harnoly::test_support::TempDir dir;
    return dir;
}

// Writes a configuration with `count` special Sundays and returns its path. Keys are unique, but
// `nth` follows from the month because 4 divides 12, so only twelve month and `nth` pairs occur: i
// = 0 and i = 12 both give month 1, nth 1, while i = 13 gives month 2, nth 2.
std::filesystem::path denom_with_specials(int count) {
    nlohmann::json doc = {{"id", "bench"},          {"name_ko", "벤치"},       {"name_en", "Bench"},
                          {"app_title_ko", "벤치"}, {"app_title_en", "Bench"}, {"dist_folder", "bench"},
                          {"use_rcl", true}};
    // A reference into `doc`, so each push lands in the document that is dumped below.
    nlohmann::json& list = doc["special_sundays"] = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
        list.push_back({{"key", "special_" + std::to_string(i)},
                        {"name_ko", "특별주일 " + std::to_string(i)},
                        {"name_en", "Special Sunday " + std::to_string(i)},
                        {"month", i % 12 + 1},
                        {"nth", i % 4 + 1},
                        {"color_key", "red"}});
    }
    // The count in the name keeps the sizes in separate files, for example denom_2000.json and
    // denom_20000.json.
    return temp_dir().write("denom_" + std::to_string(count) + ".json", doc.dump(2));
}

// Entries shaped like the shipped ones: a title and four readings.
std::filesystem::path lectionary_with_entries(int count) {
    nlohmann::json doc = nlohmann::json::object();
    const char* const years[] = {"A", "B", "C"};
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        // Entries go round the three years in turn, each year's object being created on first use:
        // i = 4 becomes day_4 under B, and 60,000 entries make 20,000 a year.
        doc[years[i % 3]]["day_" + n] = {{"title", "성령강림절 후 " + n + "주"},
                                         {"ot", "이사야 " + n + ":1-5"},
                                         {"psalm", "시편 122"},
                                         {"epistle", "로마서 13:11-14"},
                                         {"gospel", "마태복음 24:36-44"}};
    }
    return temp_dir().write("lectionary_" + std::to_string(count) + ".json", doc.dump(2));
}

void BM_LoadDenomSpecialSundays(benchmark::State& state) {
    const std::filesystem::path file = denom_with_specials(static_cast<int>(state.range(0)));
    // A plain counter, the file's size on disk, to set beside the load time.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
    for (auto _ : state)
        benchmark::DoNotOptimize(denom::load(file));
}
BENCHMARK(BM_LoadDenomSpecialSundays)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_LoadLectionaryEntries(benchmark::State& state) {
    const std::filesystem::path file = lectionary_with_entries(static_cast<int>(state.range(0)));
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
    for (auto _ : state) {
        // Freeing the previous load's entries is not part of loading.
        state.PauseTiming();
        lectionary::set_file(file);
        state.ResumeTiming();
        // Only this request is timed; `set_file` has already run with the clock stopped.
        benchmark::DoNotOptimize(lectionary::get_all_years());
    }
}
BENCHMARK(BM_LoadLectionaryEntries)->Arg(6000)->Arg(60000)->Unit(benchmark::kMillisecond);

}  // namespace
