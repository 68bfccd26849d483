/*
 * Times Spearman and Kendall correlations on normal samples, from 11 pairs up to a million. Each
 * benchmark draws its two samples before the timing loop, so an iteration holds just the
 * correlation call, and DoNotOptimize keeps the compiler from dropping the unused result.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "platform/stats/kendall_correlation.h"
#include "platform/stats/spearman_correlation.h"

namespace {

// A fixed seed repeats the same values on each run. The callers give x and y different seeds,
// since equal seeds would make y a copy of x.
std::vector<double> random_values(std::size_t n, unsigned seed) {
    std::mt19937 random(seed);
    std::normal_distribution<double> normal(0, 1);
    std::vector<double> values(n);
    for (double& v : values) v = normal(random);
    return values;
}

// The exact null distribution of eleven pairs, built once per n and kept.
void SpearmanExactEleven(benchmark::State& state) {
    const std::vector<double> x = random_values(11, 1), y = random_values(11, 2);
    for (auto _ : state) benchmark::DoNotOptimize(stats::spearman_correlation(x, y));
}
BENCHMARK(SpearmanExactEleven)->Unit(benchmark::kMicrosecond);

void KendallExactTwenty(benchmark::State& state) {
    const std::vector<double> x = random_values(20, 3), y = random_values(20, 4);
    for (auto _ : state) benchmark::DoNotOptimize(stats::kendall_correlation(x, y));
}
BENCHMARK(KendallExactTwenty)->Unit(benchmark::kMicrosecond);

void KendallMillionPairs(benchmark::State& state) {
    const std::vector<double> x = random_values(1'000'000, 5), y = random_values(1'000'000, 6);
    for (auto _ : state) benchmark::DoNotOptimize(stats::kendall_correlation(x, y));
}
BENCHMARK(KendallMillionPairs)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
