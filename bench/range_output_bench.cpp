// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// harnoly-cli over the years 1 to 9999: show, days and lunar, and events over
// the 100,000 events and 500 series of large_records.hpp, each written to a
// sink that only counts. "peak_rss_MB" is the process's peak resident size
// after the run: run one benchmark per process (--benchmark_filter) to read
// that command's own.
#include "bench/large_records.hpp"
#include "cli/cli.hpp"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

// Counts what is written and keeps none of it.
class CountingBuffer : public std::streambuf {
public:
    std::size_t bytes = 0;

protected:
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof()))
            ++bytes;
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char*, std::streamsize n) override {
        bytes += static_cast<std::size_t>(n);
        return n;
    }
};

double peak_rss_mb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void run_counted(benchmark::State& state, const std::vector<std::string>& args) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        CountingBuffer buffer;
        std::ostream out(&buffer);
        std::ostringstream err;
        if (harnoly::cli::run(args, out, err) != harnoly::cli::kExitOk)
            state.SkipWithError(err.str().c_str());
        bytes = buffer.bytes;
    }
    state.counters["output_MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["peak_rss_MB"] = peak_rss_mb();
}

void BM_ShowWholeRange(benchmark::State& state) {
    run_counted(state, {"show", "0001-01-01", "9999-12-31", "--lang", state.range(0) == 1 ? "en" : "ko"});
}
BENCHMARK(BM_ShowWholeRange)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_DaysWholeRange(benchmark::State& state) { run_counted(state, {"days", "0001-01-01", "9999-12-31"}); }
BENCHMARK(BM_DaysWholeRange)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LunarWholeRange(benchmark::State& state) {
    run_counted(state, {"lunar", "0001-01-01", "9999-12-31"});
}
BENCHMARK(BM_LunarWholeRange)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_EventsWholeRange(benchmark::State& state) {
    const harnoly::bench::LargeRecords records;
    run_counted(state, {"events", "0001-01-01", "9999-12-31", "--db", harnoly::database::db_path().string()});
}
BENCHMARK(BM_EventsWholeRange)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
