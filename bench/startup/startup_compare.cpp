// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Starts the program's probe and the floor probe (plain, with Hangul, and
// with Hangul and the program's application-wide style sheet; given the
// floor probe linked with the program's libraries, that one with both too)
// in turn, many times, and prints the median wall and CPU time to first
// paint and the median peak memory of each, with the program's ratios.
// Usage: startup_compare HARNOLY_PROBE FLOOR_PROBE [RUNS [LIBRARIES_FLOOR_PROBE]]
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double ms;      // wall time from start to exit
    double cpu_ms;  // user and system time: steadier on a busy machine
    long max_rss_kib;
};

double ms_of(const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
}

Run run(const std::vector<std::string>& args, bool quiet = true) {
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (quiet)
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", 01, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + args[0]);
    }
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(args[0] + " failed");
    return {std::chrono::duration<double, std::milli>(end - start).count(),
            ms_of(usage.ru_utime) + ms_of(usage.ru_stime), usage.ru_maxrss};
}

int count_styles(const std::string& probe) {
    const std::string command = probe + " --count-styles";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        throw std::runtime_error("cannot start " + probe);
    int count = 0;
    if (std::fscanf(pipe, "%d", &count) != 1)
        count = -1;
    if (pclose(pipe) != 0 || count < 0)
        throw std::runtime_error(probe + " did not count its style sheets");
    return count;
}

template <class T, class F>
double median(std::vector<T> runs, F field) {
    std::vector<double> values;
    for (const auto& r : runs)
        values.push_back(static_cast<double>(field(r)));
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: startup_compare HARNOLY_PROBE FLOOR_PROBE [RUNS [LIBRARIES_FLOOR_PROBE]]\n");
        return 2;
    }
    const int runs = argc > 3 ? std::atoi(argv[3]) : 21;
    try {
        const int styles = count_styles(argv[1]);
        const std::string count = std::to_string(styles);
        std::vector<std::vector<std::string>> commands{
            {argv[1]}, {argv[2], count}, {argv[2], count, "hangul"}, {argv[2], count, "hangul", "app-sheet"}};
        std::vector<const char*> names{"harnoly", "floor", "floor with Hangul", "floor, Hangul, app sheet"};
        if (argc > 4) {
            commands.push_back({argv[4], count, "hangul", "app-sheet"});
            names.push_back("floor, Hangul, sheet, libs");
        }
        std::vector<std::vector<Run>> runs_of(commands.size());
        for (const auto& command : commands)
            run(command);  // warm the file cache
        for (int i = 0; i < runs; ++i) {
            for (std::size_t c = 0; c < commands.size(); ++c)
                runs_of[c].push_back(run(commands[c]));
        }
        const auto ms = [](const Run& r) { return r.ms; };
        const auto cpu = [](const Run& r) { return r.cpu_ms; };
        const auto mib = [](const Run& r) { return static_cast<double>(r.max_rss_kib) / 1024; };
        std::printf("style sheets in the window: %d; %d runs each, medians\n", styles, runs);
        std::printf("%-26s %12s %12s %12s\n", "", "wall ms", "CPU ms", "peak MiB");
        for (std::size_t c = 0; c < commands.size(); ++c) {
            std::printf("%-26s %12.1f %12.1f %12.1f\n", names[c], median(runs_of[c], ms),
                        median(runs_of[c], cpu), median(runs_of[c], mib));
        }
        for (std::size_t c = 1; c < commands.size(); ++c) {
            std::printf("harnoly / %s: wall %.2f, CPU %.2f, peak memory %.2f\n", names[c],
                        median(runs_of[0], ms) / median(runs_of[c], ms),
                        median(runs_of[0], cpu) / median(runs_of[c], cpu),
                        median(runs_of[0], mib) / median(runs_of[c], mib));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "startup_compare: %s\n", e.what());
        return 1;
    }
}
