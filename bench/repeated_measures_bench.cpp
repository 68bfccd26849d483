/*
 * Times the repeated-measures analysis of variance and Friedman's test at three depths: reading
 * the number lists, computing the statistics on values already read, and the whole run through a
 * workbench. Each test has one set of generated texts, built once and shared by its three
 * benchmarks, so their times refer to the same input. At the end main prints the run and the
 * statistics as ratios to the reading time.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <span>
#include <string>
#include <vector>

#include "platform/memory_services.h"
#include "platform/number_culture.h"
#include "platform/stats/friedman.h"
#include "platform/stats/repeated_measures_anova.h"
#include "ratio_reporter.h"
#include "workbench/kod.h"
#include "workbench/number_list.h"
#include "workbench/repeated_measures_tests.h"
#include "workbench/texts.h"

namespace {

// Number lists as typed in the workbench: `conditions` lists of `subjects`
// values each, a subject's effect shared by its values plus noise.
std::vector<std::string> condition_texts(std::size_t conditions, std::size_t subjects,
                                         unsigned seed) {
    std::mt19937 random(seed);
    std::normal_distribution<double> normal(0.0, 1.0);
    // Drawn once, before the conditions, so that subject i brings the same effect to every list.
    // With a spread of 10 against noise of 1, the values of one subject are strongly correlated
    // across conditions.
    std::vector<double> subject(subjects);
    for (double& s : subject) s = 10 * normal(random);
    std::vector<std::string> texts(conditions);
    for (std::size_t j = 0; j < conditions; ++j) {
        // std::to_string writes six decimals, so a value such as -35.123456 takes 10 characters
        // and its space one more; 12 a value avoids regrowth.
        texts[j].reserve(subjects * 12);
        for (std::size_t i = 0; i < subjects; ++i) {
            if (i) texts[j] += ' ';
            // Condition j is shifted by 0.1 * j: with four conditions the shifts are 0, 0.1, 0.2
            // and 0.3.
            texts[j] += std::to_string(subject[i] + 0.1 * static_cast<double>(j) + normal(random));
        }
    }
    return texts;
}

// 3 × 10^6 values for the analysis of variance, 10^6 for Friedman's test.
const std::vector<std::string>& anova_texts() {
    // Built by the first benchmark that asks. The texts are passed as an argument, so this happens
    // before that benchmark's timing loop starts.
    static const std::vector<std::string> texts = condition_texts(3, 1'000'000, 31);
    return texts;
}
const std::vector<std::string>& friedman_texts() {
    static const std::vector<std::string> texts = condition_texts(4, 250'000, 32);
    return texts;
}

// The whole run as the workbench does it: reading the lists, the statistics
// and the report.
void Run(benchmark::State& state, const std::vector<std::string>& texts,
         workbench::RunStatus (*run)(workbench::kod&)) {
    // Declared before the workbench that is built from its context, so it is also destroyed after
    // it.
    platform::MemoryPlatform platform(platform::NumberCulture::invariant(), "/data/hypotest",
                                      {"workbench"});
    workbench::kod workbench(platform.context());
    std::vector<std::string> options;
    for (const auto& level : workbench::texts::kAlphaLevels) options.emplace_back(level.option);
    workbench.alfa.set_options(options);
    workbench.alfa.select(1);
    workbench.ad.clear();
    // One name for each list: three lists get c0, c1 and c2.
    for (std::size_t j = 0; j < texts.size(); ++j) workbench.ad.push_back("c" + std::to_string(j));
    for (auto _ : state) {
        // New texts every time: the same texts again would find their values
        // read already.
        state.PauseTiming();
        workbench.veriler.assign(texts.begin(), texts.end());
        state.ResumeTiming();
        // Inside the timed part, so clearing the old results counts towards the run.
        workbench.sonucsil();
        benchmark::DoNotOptimize(run(workbench));
    }
}

void RepeatedMeasuresAnovaRun(benchmark::State& state) {
    Run(state, anova_texts(), workbench::run_repeated_measures_anova);
}
void FriedmanRun(benchmark::State& state) {
    Run(state, friedman_texts(), workbench::run_friedman);
}

// The floor: one parse of the same lists.
void Parse(benchmark::State& state, const std::vector<std::string>& texts) {
    // One iteration reads the whole set of lists, to match a run, which needs them all.
    for (auto _ : state)
        for (const std::string& text : texts)
            benchmark::DoNotOptimize(workbench::read_number_list(text).data());
}
void ParseAnovaLists(benchmark::State& state) {
    Parse(state, anova_texts());
}
void ParseFriedmanLists(benchmark::State& state) {
    Parse(state, friedman_texts());
}

// The statistics alone, on values already read.
template <class Test>
void Statistics(benchmark::State& state, const std::vector<std::string>& texts, Test test) {
    std::vector<std::vector<double>> values;
    for (const std::string& text : texts) values.push_back(workbench::read_number_list(text));
    // These spans view the vectors in `values`, which must stay alive and unresized until the loop
    // ends.
    const std::vector<std::span<const double>> conditions(values.begin(), values.end());
    for (auto _ : state) benchmark::DoNotOptimize(test(conditions));
}
void RepeatedMeasuresAnovaStatistics(benchmark::State& state) {
    Statistics(state, anova_texts(),
               [](const auto& c) { return stats::repeated_measures_anova(c); });
}
void FriedmanStatistics(benchmark::State& state) {
    Statistics(state, friedman_texts(), [](const auto& c) { return stats::friedman(c); });
}

BENCHMARK(ParseAnovaLists)->Unit(benchmark::kMillisecond);
BENCHMARK(RepeatedMeasuresAnovaRun)->Unit(benchmark::kMillisecond);
BENCHMARK(RepeatedMeasuresAnovaStatistics)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseFriedmanLists)->Unit(benchmark::kMillisecond);
BENCHMARK(FriedmanRun)->Unit(benchmark::kMillisecond);
BENCHMARK(FriedmanStatistics)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The reporter looks these names up as registered, so a renamed benchmark must be renamed here
    // too; a pair with a name that was not run prints no ratio. A run of 300 ms over a parse of
    // 100 ms prints 3.
    return bench::run_with_ratios(argc, argv,
                                  {{"RepeatedMeasuresAnovaRun", "ParseAnovaLists"},
                                   {"RepeatedMeasuresAnovaStatistics", "ParseAnovaLists"},
                                   {"FriedmanRun", "ParseFriedmanLists"},
                                   {"FriedmanStatistics", "ParseFriedmanLists"}});
}
