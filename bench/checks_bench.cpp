/*
 * Times five statistical tests and the parsing of the texts their data comes from, so that the
 * cost of a test can be read as a multiple of one parse. The texts are built from a fixed seed and
 * kept in function statics. Each test benchmark parses them before its loop, so only the test
 * itself is timed. Four tests share the large groups, while Shapiro-Wilk has a smaller sample and
 * a parse benchmark to match. main pairs each test with the parse of the same data.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "platform/stats/levene.h"
#include "platform/stats/pairwise_tests.h"
#include "platform/stats/shapiro_wilk.h"
#include "platform/stats/tukey_hsd.h"
#include "platform/stats/welch.h"
#include "ratio_reporter.h"
#include "workbench/number_list.h"

namespace {

using Groups = std::vector<std::vector<double>>;

// Groups of normal values as a values text has them: seventeen digits each.
std::vector<std::string> group_texts(std::size_t groups, std::size_t size) {
    // The seed is fixed, so every run measures the same numbers. One generator runs on through all
    // the texts, which makes the groups differ from each other.
    std::mt19937 random(7);
    std::normal_distribution<double> normal(10, 2);
    std::vector<std::string> texts(groups);
    for (std::string& text : texts) {
        for (std::size_t i = 0; i < size; ++i) {
            // A space goes before each value except the first, so no text starts or ends with one.
            if (i) text += ' ';
            text += std::to_string(normal(random));
        }
    }
    return texts;
}

Groups parsed(const std::vector<std::string>& texts) {
    Groups groups;
    for (const std::string& text : texts) groups.push_back(workbench::read_number_list(text));
    return groups;
}

// Five groups of 200 000 values, and the largest sample Shapiro-Wilk takes.
const std::vector<std::string>& large() {
    // Built at the first call and shared after that: 5 x 200 000 values, one million in all.
    static const std::vector<std::string> texts = group_texts(5, 200'000);
    return texts;
}
const std::vector<std::string>& largest_sample() {
    static const std::vector<std::string> texts = group_texts(1, 5000);
    return texts;
}

void ParseOfTheGroups(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(parsed(large()));
}
BENCHMARK(ParseOfTheGroups)->Unit(benchmark::kMillisecond);

void LeveneBothCentres(benchmark::State& state) {
    // Both centres run in each iteration, so the reported time is the sum of two tests.
    const Groups groups = parsed(large());
    for (auto _ : state) {
        benchmark::DoNotOptimize(stats::levene_test(groups, stats::LeveneCentre::Mean));
        benchmark::DoNotOptimize(stats::levene_test(groups, stats::LeveneCentre::Median));
    }
}
BENCHMARK(LeveneBothCentres)->Unit(benchmark::kMillisecond);

void WelchAnova(benchmark::State& state) {
    const Groups groups = parsed(large());
    for (auto _ : state) benchmark::DoNotOptimize(stats::welch_anova(groups));
}
BENCHMARK(WelchAnova)->Unit(benchmark::kMillisecond);

// Ten pairs, each with its studentized range integral.
void TukeyHsd(benchmark::State& state) {
    const Groups groups = parsed(large());
    for (auto _ : state) benchmark::DoNotOptimize(stats::tukey_hsd(groups, 0.95));
}
BENCHMARK(TukeyHsd)->Unit(benchmark::kMillisecond);

// Ten pairs, each merged and ranked.
void PairwiseWilcoxon(benchmark::State& state) {
    const Groups groups = parsed(large());
    for (auto _ : state) benchmark::DoNotOptimize(stats::pairwise_wilcoxon(groups));
}
BENCHMARK(PairwiseWilcoxon)->Unit(benchmark::kMillisecond);

void ParseOfTheLargestSample(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(parsed(largest_sample()));
}
BENCHMARK(ParseOfTheLargestSample)->Unit(benchmark::kMicrosecond);

void ShapiroWilkOfTheLargestSample(benchmark::State& state) {
    const Groups groups = parsed(largest_sample());
    // front() has a group to return because largest_sample() holds one text, which parses to one
    // group.
    for (auto _ : state) benchmark::DoNotOptimize(stats::shapiro_wilk(groups.front()));
}
BENCHMARK(ShapiroWilkOfTheLargestSample)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // The strings must match the function names given to BENCHMARK, so rename both together.
    return bench::run_with_ratios(argc, argv,
                                  {{"LeveneBothCentres", "ParseOfTheGroups"},
                                   {"WelchAnova", "ParseOfTheGroups"},
                                   {"TukeyHsd", "ParseOfTheGroups"},
                                   {"PairwiseWilcoxon", "ParseOfTheGroups"},
                                   {"ShapiroWilkOfTheLargestSample", "ParseOfTheLargestSample"}});
}
