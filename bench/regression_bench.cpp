#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "platform/stats/logistic_regression.h"
#include "platform/stats/multiple_regression.h"
#include "ratio_reporter.h"
#include "workbench/number_list.h"

namespace {

constexpr std::size_t kObservations = 1'000'000;
constexpr std::size_t kPredictors = 5;

// The number lists as a user pastes or loads them: 17 significant digits.
struct Lists {
    std::string outcome, binary;
    std::vector<std::string> predictors;
};

std::string list_of(const std::vector<double>& values) {
    std::string text;
    text.reserve(values.size() * 24);
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += ' ';
        char number[32];
        std::snprintf(number, sizeof number, "%.17g", values[i]);
        text += number;
    }
    return text;
}

const Lists& lists() {
    static const Lists made = [] {
        std::mt19937 random(29);
        std::normal_distribution<double> normal(0, 1);
        std::uniform_real_distribution<double> uniform(0, 1);
        std::vector<std::vector<double>> x(kPredictors, std::vector<double>(kObservations));
        std::vector<double> y(kObservations), binary(kObservations);
        for (std::size_t i = 0; i < kObservations; ++i) {
            double eta = 0.5;
            for (std::size_t j = 0; j < kPredictors; ++j) {
                x[j][i] = normal(random);
                eta += 0.3 * static_cast<double>(j + 1) * x[j][i];
            }
            y[i] = eta + normal(random);
            binary[i] = uniform(random) < 1.0 / (1.0 + std::exp(-eta * 0.5)) ? 1 : 0;
        }
        Lists lists{list_of(y), list_of(binary), {}};
        for (const auto& column : x) lists.predictors.push_back(list_of(column));
        return lists;
    }();
    return made;
}

struct Parsed {
    std::vector<double> outcome;
    std::vector<std::vector<double>> predictors;
};

Parsed parse(const std::string& outcome) {
    Parsed parsed{workbench::read_number_list(outcome), {}};
    for (const std::string& list : lists().predictors)
        parsed.predictors.push_back(workbench::read_number_list(list));
    return parsed;
}

std::vector<stats::Predictor> predictors_of(const Parsed& parsed) {
    std::vector<stats::Predictor> predictors;
    for (const auto& column : parsed.predictors) predictors.push_back({column});
    return predictors;
}

// The baseline: reading the six number lists of the model into numbers, as
// every run does first.
void ParseSixLists(benchmark::State& state) {
    lists();  // made once, outside the timing
    for (auto _ : state) benchmark::DoNotOptimize(parse(lists().outcome));
}
BENCHMARK(ParseSixLists)->Unit(benchmark::kMillisecond);

// The fit with everything its report prints: the QR and its refinement,
// the errors, the inflation factors and a fit without each predictor.
void MultipleRegressionFit(benchmark::State& state) {
    const Parsed parsed = parse(lists().outcome);
    const auto predictors = predictors_of(parsed);
    for (auto _ : state)
        benchmark::DoNotOptimize(stats::multiple_regression(parsed.outcome, predictors, 0.95));
}
BENCHMARK(MultipleRegressionFit)->Unit(benchmark::kMillisecond);

// Iteratively reweighted least squares to the deviance's rest, then again
// without each predictor for the likelihood-ratio tests.
void LogisticRegressionFit(benchmark::State& state) {
    const Parsed parsed = parse(lists().binary);
    const auto predictors = predictors_of(parsed);
    for (auto _ : state)
        benchmark::DoNotOptimize(stats::logistic_regression(parsed.outcome, predictors, 0.95));
}
BENCHMARK(LogisticRegressionFit)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::run_with_ratios(argc, argv,
                                  {{"MultipleRegressionFit", "ParseSixLists"},
                                   {"LogisticRegressionFit", "ParseSixLists"}});
}
