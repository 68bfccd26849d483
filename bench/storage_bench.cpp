#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/disk_files.h"
#include "platform/memory_services.h"
#include "platform/stats/two_by_two.h"
#include "ratio_reporter.h"
#include "workbench/saved_files.h"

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

// A save: the four cell files, the data set and the names list, written in
// full before any is renamed, under the folder's lock.
void SaveOfSixFiles(benchmark::State& state) {
    platform::MemoryLog log;
    platform::DiskFiles files(bench_folder(), log);
    const std::vector<platform::FileText> save = {
        {"s_af.txt", "10"}, {"s_at.txt", "20"}, {"s_bf.txt", "30"},
        {"s_bt.txt", "40"}, {"s.txt", kReport}, {"varnameskvoltest.txt", "@s"}};
    for (auto _ : state) {
        platform::FolderLock lock(files);
        benchmark::DoNotOptimize(files.write_texts(save, nullptr));
    }
}

// The longest names list a reader takes (16 MiB), cut into its options: of
// twenty-byte names, and of nothing but separators (one option a byte).
void NamesListOfLongNames(benchmark::State& state) {
    std::string names;
    while (names.size() + 20 <= platform::kMaxNamesListBytes) names += "@name_of_twenty_ch";
    for (auto _ : state) benchmark::DoNotOptimize(workbench::saved_names(names));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * names.size()));
}

void NamesListOfSeparatorsOnly(benchmark::State& state) {
    const std::string names(platform::kMaxNamesListBytes, '@');
    for (auto _ : state) benchmark::DoNotOptimize(workbench::saved_names(names));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * names.size()));
}

BENCHMARK(FisherTotalsNear1e5)->Unit(benchmark::kMicrosecond);
BENCHMARK(FisherTotalsNear1e7)->Unit(benchmark::kMicrosecond);
BENCHMARK(FisherLargestCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(AtomicWrite10k)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainWrite10k)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveOfSixFiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(NamesListOfLongNames)->Unit(benchmark::kMillisecond);
BENCHMARK(NamesListOfSeparatorsOnly)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    int status = bench::run_with_ratios(argc, argv, {{"AtomicWrite10k", "PlainWrite10k"}});
    std::filesystem::remove_all(bench_folder());
    return status;
}
