#include <benchmark/benchmark.h>

#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/memory_services.h"
#include "teaching/kupuret.h"
#include "teaching/toplamakodu.h"

namespace {

std::vector<double> pasted_values(std::size_t count, bool with_nan) {
    std::mt19937 random(11);
    std::uniform_real_distribution<double> value(-1000, 1000);
    std::vector<double> values(count);
    for (double& v : values) v = value(random);
    if (with_nan) values[count / 2] = std::numeric_limits<double>::quiet_NaN();
    return values;
}

// The summary's median sorts the list; 10^5 pasted values must stay instant
// (well under the 100 ms a tap may take), not-a-number or not.
void BM_MedianOfPastedList(benchmark::State& state) {
    const std::vector<double> values =
        pasted_values(static_cast<std::size_t>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        std::vector<double> copy = values;
        benchmark::DoNotOptimize(teaching::toplamakodu::Median(copy));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MedianOfPastedList)
    ->ArgsProduct({{1000, 100000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The whole calculator on two pasted lists of 10^5 values: every read, the
// worked steps, r and both summary lines.
void BM_CalculatorOnPastedLists(benchmark::State& state) {
    std::string list;
    for (double v : pasted_values(100000, false)) list += std::to_string(v) + " ";
    platform::MemoryPlatform platform;
    for (auto _ : state) {
        teaching::toplamakodu calc(platform.context());
        calc.gelenverilerx.set_text(list);
        calc.gelenverilery.set_text(list);
        calc.carpimlartop();
        calc.hesapla_x();
        calc.hesapla_y();
        benchmark::DoNotOptimize(calc.kor.text());
    }
}
BENCHMARK(BM_CalculatorOnPastedLists)->Unit(benchmark::kMillisecond);

// One bar added to a sample that already holds many: every statistic of
// both groups and the whole sample is refreshed.
void BM_AddBarToLargeSample(benchmark::State& state) {
    platform::MemoryPlatform platform;
    teaching::kupuret sim(platform.context());
    sim.setup();
    for (int i = 0; i < state.range(0); ++i) {
        sim.data.push_back(i % 97);
        sim.kirdata.push_back(i % 97);
    }
    for (auto _ : state) sim.kirmiziekle(12, 5);
}
BENCHMARK(BM_AddBarToLargeSample)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
