#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/disk_files.h"
#include "platform/memory_services.h"
#include "platform/stats/two_by_two.h"
#include "ratio_reporter.h"

namespace {

// Fisher's exact test walks the hypergeometric law outward from its mode, so
// its time follows the standard deviation of the count, about sqrt(N)/4.
void FisherTotalsNear1e5(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(stats::fisher_exact_p({20000, 30000, 25000, 24000}));
}

void FisherTotalsNear1e7(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(stats::fisher_exact_p({2000000, 3000000, 2500000, 2400000}));
}

void FisherLargestCounts(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            stats::fisher_exact_p({2147400000, 2147483646, 2147483647, 2147483647}));
    }
}

std::filesystem::path bench_folder() {
    static const std::filesystem::path folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "hypotest-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        return std::filesystem::path(pattern);
    }();
    return folder;
}

const std::string kReport(10'000, 'r');

// A result file written through the atomic replacement (temporary file,
// fsync, rename, folder fsync) ...
void AtomicWrite10k(benchmark::State& state) {
    platform::MemoryLog log;
    platform::DiskFiles files(bench_folder(), log);
    for (auto _ : state) benchmark::DoNotOptimize(files.write_text("results_1.txt", kReport));
}

// ... against a plain overwrite that a crash can leave half-written.
void PlainWrite10k(benchmark::State& state) {
    std::filesystem::path path = bench_folder() / "plain.txt";
    for (auto _ : state) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << kReport;
    }
}

BENCHMARK(FisherTotalsNear1e5)->Unit(benchmark::kMicrosecond);
BENCHMARK(FisherTotalsNear1e7)->Unit(benchmark::kMicrosecond);
BENCHMARK(FisherLargestCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(AtomicWrite10k)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainWrite10k)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    int status = bench::run_with_ratios(argc, argv, {{"AtomicWrite10k", "PlainWrite10k"}});
    std::filesystem::remove_all(bench_folder());
    return status;
}
