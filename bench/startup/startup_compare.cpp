// Starts the program's probe and the floor probe alternately, many times,
// and prints the median wall time to first paint and the median peak memory
// of each, with their ratios. Usage: startup_compare HARNOLY_PROBE FLOOR_PROBE [RUNS]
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
    double ms;
    long max_rss_kib;
};

Run run(const std::vector<std::string>& args, bool quiet = true) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (quiet) posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", 01, 0);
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
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(args[0] + " failed");
    return {std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss};
}

int count_styles(const std::string& probe) {
    const std::string command = probe + " --count-styles";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot start " + probe);
    int count = 0;
    if (std::fscanf(pipe, "%d", &count) != 1) count = -1;
    if (pclose(pipe) != 0 || count < 0) throw std::runtime_error(probe + " did not count its style sheets");
    return count;
}

template <class T, class F>
double median(std::vector<T> runs, F field) {
    std::vector<double> values;
    for (const auto& r : runs) values.push_back(static_cast<double>(field(r)));
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_compare HARNOLY_PROBE FLOOR_PROBE [RUNS]\n");
        return 2;
    }
    const int runs = argc > 3 ? std::atoi(argv[3]) : 21;
    try {
        const int styles = count_styles(argv[1]);
        std::vector<Run> program, floor;
        run({argv[1]});  // warm the file cache for both
        run({argv[2], std::to_string(styles)});
        for (int i = 0; i < runs; ++i) {
            program.push_back(run({argv[1]}));
            floor.push_back(run({argv[2], std::to_string(styles)}));
        }
        const auto ms = [](const Run& r) { return r.ms; };
        const auto rss = [](const Run& r) { return r.max_rss_kib; };
        const double p_ms = median(program, ms), f_ms = median(floor, ms);
        const double p_rss = median(program, rss), f_rss = median(floor, rss);
        std::printf("style sheets in the window: %d; %d runs each\n", styles, runs);
        std::printf("start-up to first paint: harnoly %.1f ms, floor %.1f ms, ratio %.2f\n", p_ms, f_ms, p_ms / f_ms);
        std::printf("peak memory: harnoly %.1f MiB, floor %.1f MiB, ratio %.2f\n", p_rss / 1024, f_rss / 1024,
                    p_rss / f_rss);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "startup_compare: %s\n", e.what());
        return 1;
    }
}
