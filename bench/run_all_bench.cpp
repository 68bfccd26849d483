#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "platform/memory_services.h"
#include "platform/number_culture.h"
#include "platform/stats/ordering.h"
#include "ratio_reporter.h"
#include "workbench/kod.h"
#include "workbench/number_list.h"
#include "workbench/texts.h"

namespace {

constexpr std::size_t kValues = 1'000'000;

// A data set of a million values as a user would paste them.
std::string number_list_text(unsigned seed) {
    std::mt19937 random(seed);
    std::normal_distribution<double> normal(50, 10);
    std::string text;
    text.reserve(kValues * 9);
    for (std::size_t i = 0; i < kValues; ++i) {
        if (i) text += ' ';
        text += std::to_string(std::round(normal(random) * 1000) / 1000).substr(0, 6);
    }
    return text;
}

const std::vector<std::string>& data_texts() {
    static const std::vector<std::string> texts = {number_list_text(11), number_list_text(12)};
    return texts;
}

// The run-all sequence on two selected data sets of a million values each.
void RunAllTwoMillionValueSets(benchmark::State& state) {
    platform::MemoryPlatform platform(platform::NumberCulture::invariant(), "/data/hypotest",
                                      {"workbench"});
    workbench::kod workbench(platform.context());
    std::vector<std::string> options;
    for (const auto& level : workbench::texts::kAlphaLevels) options.emplace_back(level.option);
    workbench.alfa.set_options(options);
    workbench.alfa.select(1);
    workbench.ad = {"group_1", "group_2"};
    for (auto _ : state) {
        // New texts every time: the same texts again would find their values
        // read already.
        state.PauseTiming();
        workbench.veriler.assign(data_texts().begin(), data_texts().end());
        state.ResumeTiming();
        workbench.sonucsil();
        benchmark::DoNotOptimize(workbench.tum());
    }
}
BENCHMARK(RunAllTwoMillionValueSets)->Unit(benchmark::kMillisecond);

// The floor it is measured against: sorting the two data sets once.
void SortTwoMillionValueSets(benchmark::State& state) {
    const std::vector<double> first = workbench::read_number_list(data_texts()[0]);
    const std::vector<double> second = workbench::read_number_list(data_texts()[1]);
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<double> a = first, b = second;
        state.ResumeTiming();
        stats::sort_in_total_order(a);
        stats::sort_in_total_order(b);
        benchmark::DoNotOptimize(a.data());
        benchmark::DoNotOptimize(b.data());
    }
}
BENCHMARK(SortTwoMillionValueSets)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::run_with_ratios(argc, argv,
                                  {{"RunAllTwoMillionValueSets", "SortTwoMillionValueSets"}});
}
