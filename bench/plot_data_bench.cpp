#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "platform/stats/ordering.h"
#include "ratio_reporter.h"
#include "workbench/plot_data.h"

namespace {

constexpr std::size_t kValues = 1'000'000;

std::vector<double> random_values(unsigned seed) {
    std::mt19937 random(seed);
    std::lognormal_distribution<double> skewed(0, 1);
    std::vector<double> values(kValues);
    for (double& v : values) v = skewed(random);
    return values;
}

// The baseline: one sort of a copy of the data, as the descriptive report
// does.
void SortOfTheData(benchmark::State& state) {
    const std::vector<double> values = random_values(1);
    for (auto _ : state) benchmark::DoNotOptimize(stats::sorted_copy(values));
}
BENCHMARK(SortOfTheData)->Unit(benchmark::kMillisecond);

// The histogram and the box plot of one data set: the sort, the bins, the
// whiskers and the pick of outliers.
void HistogramAndBoxPlot(benchmark::State& state) {
    const std::vector<double> values = random_values(1);
    for (auto _ : state) benchmark::DoNotOptimize(workbench::data_set_plot("g", values));
}
BENCHMARK(HistogramAndBoxPlot)->Unit(benchmark::kMillisecond);

// A sampled scatter of a million pairs with the regression's fitted line.
void SampledScatter(benchmark::State& state) {
    const std::vector<double> x = random_values(2), y = random_values(3);
    for (auto _ : state) benchmark::DoNotOptimize(workbench::scatter_plot(x, y));
}
BENCHMARK(SampledScatter)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::run_with_ratios(
        argc, argv,
        {{"HistogramAndBoxPlot", "SortOfTheData"}, {"SampledScatter", "SortOfTheData"}});
}
