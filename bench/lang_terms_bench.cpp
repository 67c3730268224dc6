// Costs of the English rendering on the paths the month grid and the day
// panel take at every redraw.
#include "ui/lang.hpp"
#include "ui/lang_terms.hpp"
#include "ui/theme.hpp"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

void english_on() {
    if (!harnoly::lang::is_en()) harnoly::lang::toggle();
}

// A special name that passes the table and all four patterns without a match.
void BM_tr_special_miss(benchmark::State& state) {
    english_on();
    const std::optional<QString> name = u"교회 창립 50주년"_s;
    for (auto _ : state) benchmark::DoNotOptimize(harnoly::lang::tr_special(name));
}
BENCHMARK(BM_tr_special_miss);

void BM_tr_special_pattern(benchmark::State& state) {
    english_on();
    const std::optional<QString> name = u"성탄절 후 2주일"_s;
    for (auto _ : state) benchmark::DoNotOptimize(harnoly::lang::tr_special(name));
}
BENCHMARK(BM_tr_special_pattern);

// A title that no prefix matches falls through to the 66 book replacements.
void BM_tr_lect_title_fallthrough(benchmark::State& state) {
    english_on();
    const QString title = u"종려주일 이사야 50:4-9a"_s;
    for (auto _ : state) benchmark::DoNotOptimize(harnoly::lang::tr_lect_title(title));
}
BENCHMARK(BM_tr_lect_title_fallthrough);

void BM_tr_reading(benchmark::State& state) {
    english_on();
    const QString reading = u"시편 146:5-10; 누가복음 1:46b-55"_s;
    for (auto _ : state) benchmark::DoNotOptimize(harnoly::lang::tr_reading(reading));
}
BENCHMARK(BM_tr_reading);

void BM_global_qss(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(harnoly::theme::global_qss());
}
BENCHMARK(BM_global_qss);

}  // namespace
