// The analyses of counts on 10^6 values as typed rows, each run reading its
// rows afresh, against one parse of the same rows: the ratio is the figure to
// quote (a run should stay within 3 times one parse).
#include <benchmark/benchmark.h>

#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/memory_services.h"
#include "platform/number_culture.h"
#include "platform/stats/contingency_table.h"
#include "platform/stats/goodness_of_fit.h"
#include "ratio_reporter.h"
#include "workbench/kod.h"
#include "workbench/runners.h"

namespace {

constexpr int kValues = 1'000'000;

// `sets` rows of kValues / sets values each: counts drawn from Poisson(5),
// or 0/1 values.
std::vector<std::string> rows(int sets, bool binary) {
    std::mt19937 random(7);
    std::poisson_distribution<int> counts(5.0);
    std::bernoulli_distribution coin(0.4);
    std::vector<std::string> made(static_cast<std::size_t>(sets));
    for (std::string& row : made) {
        for (int i = 0; i < kValues / sets; ++i) {
            if (i) row += ' ';
            row += std::to_string(binary ? int(coin(random)) : counts(random) + 1);
        }
    }
    return made;
}

struct Layout {
    const char* runner;
    int sets;
    bool binary;
};

const std::vector<std::string>& rows_of(const Layout& layout) {
    static std::map<std::pair<int, bool>, std::vector<std::string>> kept;
    std::vector<std::string>& found = kept[{layout.sets, layout.binary}];
    if (found.empty()) found = rows(layout.sets, layout.binary);
    return found;
}

// Each iteration hands the runner new texts, as a user's new rows: nothing
// parsed before is kept.
void Run(benchmark::State& state, Layout layout) {
    const std::vector<std::string>& texts = rows_of(layout);
    platform::MemoryPlatform host(platform::NumberCulture::invariant(), "/data/hypotest",
                                  {"workbench"});
    workbench::kod workbench(host.context());
    workbench.alfa.set_options({"a=0,05"});
    workbench.alfa.select(0);
    const auto run = workbench::find_runner(layout.runner)->run;
    for (auto _ : state) {
        state.PauseTiming();
        workbench.veriler.clear();
        workbench.ad.clear();
        for (std::size_t i = 0; i < texts.size(); ++i) {
            workbench.veriler.emplace_back(texts[i]);
            workbench.ad.push_back("g" + std::to_string(i));
        }
        workbench.sonuc.set_text("");
        workbench.method_text.set_text("");
        workbench.run_records.clear();
        state.ResumeTiming();
        if (run(workbench) != workbench::RunStatus::Completed) state.SkipWithError("refused");
    }
}

void Parse(benchmark::State& state, Layout layout) {
    const std::vector<std::string>& texts = rows_of(layout);
    for (auto _ : state)
        for (const std::string& text : texts)
            benchmark::DoNotOptimize(workbench::kod::veri_hizli(text).data());
}

void GoodnessOfFit(benchmark::State& s) {
    Run(s, {"ChiSquareGoodnessOfFitTest", 1, false});
}
void ParseOneRowOfCounts(benchmark::State& s) {
    Parse(s, {"", 1, false});
}
void Independence(benchmark::State& s) {
    Run(s, {"ChiSquareIndependenceTest", 2, false});
}
void ParseTwoRowsOfCounts(benchmark::State& s) {
    Parse(s, {"", 2, false});
}
void McNemar(benchmark::State& s) {
    Run(s, {"McNemarTest", 2, true});
}
void ParseTwoBinaryRows(benchmark::State& s) {
    Parse(s, {"", 2, true});
}
void CochranQ(benchmark::State& s) {
    Run(s, {"CochranQTest", 4, true});
}
void ParseFourBinaryRows(benchmark::State& s) {
    Parse(s, {"", 4, true});
}

// The exact p near its bound on the work: C(N + k - 1, k - 1) = 955 860 outcomes
// of 4 categories (N = 177), and a 3 x 3 table of N = 70 (a walk bound of
// 82 800 tables).
void ExactMultinomialNearTheBound(benchmark::State& state) {
    const std::vector<std::int64_t> observed = {50, 40, 47, 40};
    for (auto _ : state)
        benchmark::DoNotOptimize(
            stats::exact_multinomial_p(observed, std::vector<double>(4, 0.25)));
}

void FreemanHaltonNearTheBound(benchmark::State& state) {
    const stats::CountTable table{3, 3, {10, 8, 6, 7, 9, 8, 5, 6, 11}};
    for (auto _ : state) benchmark::DoNotOptimize(stats::freeman_halton_p(table));
}

}  // namespace

BENCHMARK(ExactMultinomialNearTheBound)->Unit(benchmark::kMillisecond);
BENCHMARK(FreemanHaltonNearTheBound)->Unit(benchmark::kMillisecond);
BENCHMARK(GoodnessOfFit)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseOneRowOfCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(Independence)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseTwoRowsOfCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(McNemar)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseTwoBinaryRows)->Unit(benchmark::kMillisecond);
BENCHMARK(CochranQ)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseFourBinaryRows)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return bench::run_with_ratios(argc, argv,
                                  {{"GoodnessOfFit", "ParseOneRowOfCounts"},
                                   {"Independence", "ParseTwoRowsOfCounts"},
                                   {"McNemar", "ParseTwoBinaryRows"},
                                   {"CochranQ", "ParseFourBinaryRows"}});
}
