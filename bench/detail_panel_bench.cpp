// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// What a date selection and a same-date reload (after a theme or language
// switch) cost the day panel, over the shipped data and a few stored events.
#include "core/calendar/denom.hpp"
#include "core/calendar/lectionary.hpp"
#include "core/records/database.hpp"
#include "ui/window/detail_panel.hpp"

#include <QApplication>
#include <QDate>

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;
namespace database = harnoly::database;
namespace date = harnoly::date;

const fs::path kData = HARNOLY_DATA_DIR;

// A temporary database with three events and a note on each benchmarked
// date, removed at exit.
class BenchDatabase {
public:
    BenchDatabase() {
        std::string pattern = (fs::temp_directory_path() / "harnoly-bench-XXXXXX").string();
        // `mkdtemp` replaces the six X's in place, which is why `pattern` is a mutable string and
        // `root_` is set only afterwards. If it fails, the constructor throws before anything is
        // stored.
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot create a temporary directory");
        root_ = pattern;
        // `setup` chooses the location and has to come before `init_db` and the writes. The data
        // sits below `root_`, so removing `root_` takes it along.
        database::setup(root_ / "data");
        database::init_db();
        // The same two dates the benchmarks load; change them together or the panel is timed on
        // days without these records.
        for (const harnoly::Date day : {date::make(2026, 4, 5), date::make(2026, 4, 12)}) {
            for (int i = 0; i < 3; ++i)
                database::add_event(day, "구역 모임 " + std::to_string(i));
            database::save_note(day, "심방 준비, 당회 안건");
        }
    }
    ~BenchDatabase() {
        // The error code overload reports a failed removal instead of throwing, since an exception
        // leaving a destructor would end the program.
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    // A copy would remove the same directory a second time, possibly while the other object still
    // used it.
    BenchDatabase(const BenchDatabase&) = delete;
    BenchDatabase& operator=(const BenchDatabase&) = delete;

private:
    fs::path root_;
};

void BM_LoadOtherDate(benchmark::State& state) {
    harnoly::ui::DetailPanel panel;
    const harnoly::Date days[2] = {harnoly::date::make(2026, 4, 5), harnoly::date::make(2026, 4, 12)};
    int next = 0;
    for (auto _ : state) {
        panel.load_date(days[next]);
        // Alternates between 0 and 1, so every load asks for a date other than the one displayed.
        next ^= 1;
    }
}
BENCHMARK(BM_LoadOtherDate)->Unit(benchmark::kMicrosecond);

void BM_ReloadSameDate(benchmark::State& state) {
    harnoly::ui::DetailPanel panel;
    // Loaded once before timing, so even the first timed call is a reload.
    panel.load_date(harnoly::date::make(2026, 4, 5));
    for (auto _ : state)
        panel.load_date(harnoly::date::make(2026, 4, 5));
}
BENCHMARK(BM_ReloadSameDate)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Qt reads the platform when QApplication is constructed, so the default is set first; a value
    // already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    harnoly::denom::load(kData / "denom.json");
    harnoly::lectionary::set_file(kData / "lectionary.json");
    // Filled before any benchmark runs, and declared after `app`, so it is destroyed first, on the
    // early return too.
    const BenchDatabase db;
    benchmark::Initialize(&argc, argv);
    // `Initialize` takes the flags it knows out of `argv`; whatever is left counts as
    // unrecognized.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
