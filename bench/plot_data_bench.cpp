#include <benchmark/benchmark.h>

#include <cmath>
#include <optional>
#include <random>
#include <span>
#include <vector>

#include "platform/number_culture.h"
#include "platform/stats/ordering.h"
#include "ratio_reporter.h"
#include "workbench/method_line.h"
#include "workbench/plot_data.h"
#include "workbench/workbench_tests.h"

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

// The method line of a Mann–Whitney run on 10^6 values in two samples with
// ties (values to one decimal): the tie count and the textbook figure on
// mid-ranks, each a sort of the pooled values.
void MethodLineWithTies(benchmark::State& state) {
    std::vector<double> values = random_values(4);
    for (double& v : values) v = std::round(v * 10) / 10;
    const std::span<const double> all(values);
    const workbench::DataValues data = {all.first(kValues / 2), all.subspan(kValues / 2)};
    const stats::TestOutcome outcome{.statistic_name = "U"};
    for (auto _ : state) {
        // Sorted here, as a run that had not sorted them would.
        std::vector<std::optional<std::vector<double>>> copies(data.size());
        const workbench::SortedValues sorted = [&](std::size_t i) -> std::span<const double> {
            if (!copies[i]) copies[i] = stats::sorted_copy(data[i]);
            return *copies[i];
        };
        const workbench::SortedAlready sorted_already = [&](std::size_t i) {
            return copies[i].has_value();
        };
        benchmark::DoNotOptimize(workbench::method_line(
            *workbench::definitions::kMannWhitney.p_source, "MannWhitneyTest", data, sorted,
            sorted_already, outcome, platform::NumberCulture::invariant()));
    }
}
BENCHMARK(MethodLineWithTies)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::run_with_ratios(argc, argv,
                                  {{"HistogramAndBoxPlot", "SortOfTheData"},
                                   {"SampledScatter", "SortOfTheData"},
                                   {"MethodLineWithTies", "SortOfTheData"}});
}
