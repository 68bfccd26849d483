// What typing costs on a long row (every keystroke re-reads the values for
// the line under the row and follows the selected entry), importing a large
// sheet, and writing the draft of the rows through the atomic replacement.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/disk_files.h"
#include "platform/memory_services.h"
#include "workbench/kod.h"
#include "workbench/sheet_import.h"

namespace {

std::string number_list(std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) text += ' ';
        text += std::to_string(i % 997) + ".25";
    }
    return text;
}

// One keystroke at the end of a selected row of `range(0)` values.
void KeystrokeOnASelectedRow(benchmark::State& state) {
    platform::MemoryPlatform platform(*platform::NumberCulture::for_tag("de-DE"));
    platform::ScreenContext context = platform.context();
    context.memory = nullptr;
    workbench::kod k(context);
    platform.objects.put(workbench::kWorkbenchMarker, k);
    k.setup();
    workbench::DataSetRow& row = k.deg_parent.at(0);
    const std::string base = number_list(std::size_t(state.range(0)));
    row.fields.veri.set_text(base);
    row.toggle.degis();
    bool odd = false;
    for (auto _ : state) {
        row.fields.veri.set_text(odd ? base : base + " 7");
        odd = !odd;
    }
    platform.objects.remove(workbench::kWorkbenchMarker);
}

void ImportSheet(benchmark::State& state) {
    std::string text = "a,b,c\n";
    for (int r = 0; r < state.range(0); ++r)
        text += std::to_string(r) + ".5," + std::to_string(r % 7) + ",\"1,25\"\n";
    for (auto _ : state)
        benchmark::DoNotOptimize(
            workbench::read_sheet_columns(text, platform::NumberCulture::invariant()));
    state.SetBytesProcessed(state.iterations() * std::int64_t(text.size()));
}

// The draft as the app writes it when the rows changed: two rows of
// `range(0)` values each, to disk through the atomic replacement.
void DraftOfTwoRows(benchmark::State& state) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "hypotest-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    platform::MemoryPlatform platform;
    platform::DiskFiles files(pattern, platform.log);
    platform::ScreenContext context{
        platform.settings,  platform.folder, platform.log,    platform.culture, platform.objects,
        platform.screens,   platform.system, platform.random, platform.adverts, files,
        platform.resources, &platform.memory};
    {
        workbench::kod k(context);
        platform.objects.put(workbench::kWorkbenchMarker, k);
        k.setup();
        k.dekle();
        const std::string values = number_list(std::size_t(state.range(0)));
        for (std::size_t i = 0; i < 2; ++i) k.deg_parent.at(i).fields.veri.set_text(values);
        for (auto _ : state) {
            k.rows_edited();
            for (int frame = 0; frame < 30; ++frame) k.frame_end();
        }
        platform.objects.remove(workbench::kWorkbenchMarker);
    }
    std::filesystem::remove_all(pattern);
}

BENCHMARK(KeystrokeOnASelectedRow)
    ->Arg(100)
    ->Arg(10'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(ImportSheet)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(DraftOfTwoRows)->Arg(1000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
