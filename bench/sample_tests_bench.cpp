#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/memory_services.h"
#include "platform/number_culture.h"
#include "platform/stats/descriptive.h"
#include "platform/stats/exact_sum.h"
#include "platform/stats/kolmogorov.h"
#include "platform/stats/mann_whitney_distribution.h"
#include "platform/stats/signed_rank_distribution.h"
#include "workbench/kod.h"
#include "workbench/runners.h"

namespace {

// The exact null distributions at their largest exact sizes.

void KolmogorovExact31(benchmark::State& state) {
    // d just under 1/2 needs the largest band of the matrix method.
    for (auto _ : state) benchmark::DoNotOptimize(stats::kolmogorov_at_least(31, 0.49));
}

void SignedRankExact31(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(stats::signed_rank_exact_tail(31, 200));
}

// U at the centre of its range is the costliest statistic for the counts.
void MannWhitneyExact(benchmark::State& state) {
    const auto n1 = static_cast<std::uint64_t>(state.range(0));
    const auto n2 = static_cast<std::uint64_t>(state.range(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(stats::mann_whitney_exact_tail(n1, n2, n1 * n2 / 2 - 1));
}

// Each runner on data sets of 10^6 values, as number lists typed in the
// workbench: the time includes reading the lists and writing the report.
std::string million_values(unsigned seed) {
    std::mt19937 random(seed);
    std::normal_distribution<double> normal(0.0, 1.0);
    std::string text;
    text.reserve(12'000'000);
    for (int i = 0; i < 1'000'000; ++i) {
        if (i) text += ' ';
        text += std::to_string(normal(random));
    }
    return text;
}

void Runner(benchmark::State& state, const char* name, int data_sets) {
    static const std::string first = million_values(1);
    static const std::string second = million_values(2);
    platform::MemoryPlatform host(platform::NumberCulture::invariant(), "/data/hypotest",
                                  {"workbench"});
    workbench::kod workbench(host.context());
    workbench.alfa.set_options({"a=0,05"});
    workbench.alfa.select(0);
    workbench.zm.set_text("0.1");
    workbench.zv.set_text("1");
    workbench.singin.set_text("0");
    workbench.veriler = {first};
    workbench.ad = {"g1"};
    if (data_sets == 2) {
        workbench.veriler.push_back(second);
        workbench.ad.push_back("g2");
    }
    const auto run = workbench::find_runner(name)->run;
    for (auto _ : state) {
        workbench.sonuc.set_text("");
        benchmark::DoNotOptimize(run(workbench));
    }
}

// The share of reading: one list of 10^6 values parsed, nothing else.
void ReadOneList(benchmark::State& state) {
    static const std::string first = million_values(1);
    for (auto _ : state) benchmark::DoNotOptimize(workbench::kod::veri_hizli(first).data());
}

BENCHMARK(KolmogorovExact31)->Unit(benchmark::kMicrosecond);
BENCHMARK(SignedRankExact31)->Unit(benchmark::kMicrosecond);
BENCHMARK(MannWhitneyExact)
    ->Args({48, 48})
    ->Args({3, 100000})
    ->Args({5, 1000000})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadOneList)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Runner, ZTest, "ZTest", 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Runner, SignTest, "SignTest", 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Runner, KolmogorovSmirnovTest, "KolmogorovSmirnovTest", 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Runner, StudentTTest, "StudentTTest", 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Runner, MannWhitneyTest, "MannWhitneyTest", 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Runner, PairedStudentTTest, "PairedStudentTTest", 2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Runner, WilcoxonSignedRankTest, "WilcoxonSignedRankTest", 2)
    ->Unit(benchmark::kMillisecond);

// The figures every report takes from 10^6 parsed values: the mean with the
// scale, the second moment, and the third and fourth moments that only the
// descriptive summary shows. The sums add in data order, one term after
// another, so each pass costs a few cycles per value whatever it adds.
const std::vector<double>& million_doubles() {
    static const std::vector<double> values = [] {
        std::mt19937_64 random(3);
        std::normal_distribution<double> normal(0.0, 1.0);
        std::vector<double> drawn(1'000'000);
        for (double& x : drawn) x = normal(random);
        return drawn;
    }();
    return values;
}

void ExactMeanAndScale(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(stats::exact_mean_and_scale(million_doubles()));
}

void MeanAndSpread(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(stats::mean_and_spread(million_doubles()));
}

void CentralMoments(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(stats::central_moments(million_doubles()));
}

BENCHMARK(ExactMeanAndScale)->Unit(benchmark::kMillisecond);
BENCHMARK(MeanAndSpread)->Unit(benchmark::kMillisecond);
BENCHMARK(CentralMoments)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
