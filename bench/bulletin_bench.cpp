// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// A Sunday's bulletin as harnoly-cli writes it, timed as a whole process
// (start, records, fonts, PDF, exit) over a records file with a busy week
// among a year of events: goal ≤ 0.5 s.
#include "core/records/announcements.hpp"
#include "core/records/batch.hpp"
#include "core/records/database.hpp"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using harnoly::date::add_days;
using harnoly::date::make;

const fs::path kDir = fs::temp_directory_path() / ("harnoly-bulletin-bench-" + std::to_string(getpid()));
const harnoly::Date kSunday = make(2027, 3, 28);

// A year of two events a day, a week of 40 more with places, the sermon and
// 25 lines of announcements: more than one A4 page holds, so the bulletin
// takes its longest way (every type size tried, then the cut).
fs::path busy_records() {
    fs::create_directories(kDir);
    const fs::path db = kDir / "records.db";
    fs::remove(db);
    harnoly::database::use_file(db);
    harnoly::database::init_db();
    harnoly::database::Batch batch("bulletin bench");
    for (int day = 0; day < 365; ++day) {
        for (const char* time : {"10:00", "19:30"})
            harnoly::database::add_event(add_days(make(2027, 1, 1), day),
                                         {.title = "모임", .start_time = time, .place = "본당"});
    }
    for (int i = 0; i < 40; ++i)
        harnoly::database::add_event(add_days(kSunday, i % 7), {.title = "구역 모임 " + std::to_string(i),
                                                                .start_time = "14:00",
                                                                .end_time = "15:30",
                                                                .place = "친교실"});
    batch.commit();
    harnoly::database::save_sermon(kSunday, "빈 무덤의 아침", "요한복음 20:1-18");
    std::string announcements;
    for (int i = 1; i <= 25; ++i)
        announcements += std::to_string(i) + ". 교회 소식 한 줄, 조금 길게 써서 줄이 바뀌게 합니다.\n";
    harnoly::database::save_announcements(kSunday, announcements);
    return db;
}

void run_cli(benchmark::State& state, const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    // The page is full on purpose: what the program says of the cut stays out of the report.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (started != 0) {
        state.SkipWithError("cannot start harnoly-cli");
        return;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        state.SkipWithError("harnoly-cli pdf bulletin failed");
}

void BM_BulletinProcess(benchmark::State& state) {
    const fs::path db = busy_records();
    std::vector<std::string> args{HARNOLY_CLI, "--db",       db.string(), "pdf",
                                  "bulletin",  "2027-03-24", "-o",        (kDir / "bulletin.pdf").string()};
    if (state.range(0) == 1)
        args.emplace_back("--folded");
    for (auto _ : state)
        run_cli(state, args);
    fs::remove_all(kDir);
}
BENCHMARK(BM_BulletinProcess)
    ->ArgName("folded")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
