// Work that grows with what the user brings: reopening a saved set of many
// rows, and building a cube and bar sample bar by bar. Each is measured at
// two sizes ten times apart; the ratio of the two times shows whether the
// work grows with the size (about 10) or faster.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/memory_services.h"
#include "ratio_reporter.h"
#include "teaching/kupuret.h"
#include "workbench/kod.h"

namespace {

// A data-set file of `rows` rows of a few numbers each.
std::string saved_rows(std::int64_t rows) {
    std::string text;
    for (std::int64_t i = 0; i < rows; ++i) {
        if (i > 0) text += '@';
        text += "group_" + std::to_string(i + 1) + '@' + std::to_string(i % 97) + " 2.5 " +
                std::to_string(i % 13);
    }
    return text;
}

// The saved set opened on a workbench screen just opened: the file is read
// and cut, and the rows are made and read for their summaries. Making the
// screen and leaving it again are not timed.
template <std::int64_t Rows>
void OpenSavedRows(benchmark::State& state) {
    platform::MemoryPlatform platform;
    platform::ScreenContext context = platform.context();
    context.memory = nullptr;
    platform.files.write_text("s.txt", saved_rows(Rows));
    for (auto _ : state) {
        state.PauseTiming();
        auto k = std::make_unique<workbench::kod>(context);
        platform.objects.put(workbench::kWorkbenchMarker, *k);
        k->setup();
        state.ResumeTiming();
        if (!k->otoac2("s") || k->deg_parent.size() != std::size_t(Rows))
            state.SkipWithError("the rows were not opened");
        state.PauseTiming();
        platform.objects.remove(workbench::kWorkbenchMarker);
        k.reset();
        state.ResumeTiming();
    }
}
BENCHMARK_TEMPLATE(OpenSavedRows, 10'000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(OpenSavedRows, 100'000)->Unit(benchmark::kMillisecond);

// A sample of random bars of either colour built from nothing; every bar
// refreshes every statistic of its colour and of the whole sample.
template <std::int64_t Bars>
void BuildSampleOfBars(benchmark::State& state) {
    for (auto _ : state) {
        platform::MemoryPlatform platform;
        teaching::kupuret sim(platform.context());
        sim.setup();
        for (std::int64_t i = 0; i < Bars; ++i) sim.rastgele_nicel_uret();
        benchmark::DoNotOptimize(sim.topstn.text());
    }
}
BENCHMARK_TEMPLATE(BuildSampleOfBars, 1'000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BuildSampleOfBars, 10'000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::run_with_ratios(
        argc, argv,
        {{"OpenSavedRows<100'000>", "OpenSavedRows<10'000>"},
         {"BuildSampleOfBars<10'000>", "BuildSampleOfBars<1'000>"}});
}
