/*
 * Measures workbench runners that start from a values file, next to floors that do the basic work
 * on the same file. ValuesFiles writes a file when a benchmark first asks for its count and seed,
 * and later benchmarks reuse it. A floor reads the bytes, parses them and, where the pair calls
 * for it, sorts; a runner benchmark reads the file into a prepared workbench and calls the runner.
 * main joins the two sides by benchmark name, so the names built there must agree with the
 * registrations.
 */
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/disk_files.h"
#include "platform/memory_services.h"
#include "platform/number_culture.h"
#include "platform/stats/ordering.h"
#include "ratio_reporter.h"
#include "workbench/kod.h"
#include "workbench/runners.h"
#include "workbench/texts.h"

// Each runner as a user starts it: from a values file of standard normal values with
// all 17 significant digits, read, parsed and run, against the floor of the
// same work done by hand (read the file, std::from_chars every value, sort).
// The files are written once into a temporary folder and removed at exit.

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMillion = 1'000'000;
constexpr std::size_t kTenMillion = 10'000'000;

// Owns one temporary folder and the files in it: made in the constructor, deleted with all its
// contents in the destructor.
class ValuesFiles {
  public:
    ValuesFiles() {
        // mkdtemp overwrites the six X characters in place, so it needs a writable string, and
        // afterwards `pattern` holds the name of the folder really made.
        std::string pattern = (fs::temp_directory_path() / "hypotest-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        folder_ = pattern;
    }
    // Not copyable: the destructor of a copy would delete the folder while the other object still
    // hands out paths into it.
    ValuesFiles(const ValuesFiles&) = delete;
    ValuesFiles& operator=(const ValuesFiles&) = delete;
    ~ValuesFiles() {
        // With an error code, a failed removal is ignored instead of throwing out of the
        // destructor.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    // The file of `count` values drawn with `seed`, written on first use.
    const fs::path& path(std::size_t count, unsigned seed) {
        // try_emplace adds an empty path only for a new key, and `made` tells whether it did, so a
        // file is written once. Count 1000000 with seed 1 gives values_1000000_1.txt.
        auto [it, made] = paths_.try_emplace({count, seed});
        if (made) {
            it->second =
                folder_ / ("values_" + std::to_string(count) + "_" + std::to_string(seed) + ".txt");
            write(it->second, count, seed);
        }
        // The reference stays valid when more files are added, because a std::map does not move
        // its entries; callers hold one path while asking for the next.
        return it->second;
    }

  private:
    static void write(const fs::path& file, std::size_t count, unsigned seed) {
        std::mt19937_64 random(seed);
        std::normal_distribution<double> normal(0, 1);
        std::string text;
        // An estimate: -0.12345678901234567 has 20 characters, and the string grows if the total
        // comes out longer.
        text.reserve(count * 20);
        // Room enough: with 17 digits the longest form, sign, point and three-digit exponent
        // included, takes 24 characters.
        char token[32];
        for (std::size_t i = 0; i < count; ++i) {
            if (i) text += ' ';
            const auto end = std::to_chars(token, token + sizeof token, normal(random),
                                           std::chars_format::general, 17)
                                 .ptr;
            text.append(token, end);
        }
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anyone reads it.
        std::ofstream(file, std::ios::binary)
            .write(text.data(), static_cast<std::streamsize>(text.size()));
    }

    fs::path folder_;
    std::map<std::pair<std::size_t, unsigned>, fs::path> paths_;
};

// One instance for the whole program, so floors and runners get the same files.
ValuesFiles& files() {
    static ValuesFiles instance;
    return instance;
}

std::string read_whole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string text(fs::file_size(file), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    return text;
}

// Expects exactly one space between values, as write() leaves it. In "0.5 -1.25" from_chars stops
// at the space, the step over it lands on the minus sign, and after the last value the step passes
// the end and stops the loop. A second space would be read as an extra 0.
std::vector<double> parse(std::string_view text) {
    std::vector<double> values;
    // Values take about 20 bytes with their space, so dividing by 16 reserves more than enough:
    // 20,000,000 bytes give 1,250,000 places for a million values.
    values.reserve(text.size() / 16);
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at < end) {
        double value = 0;
        at = std::from_chars(at, end, value).ptr;
        values.push_back(value);
        ++at;  // the separating space
    }
    return values;
}

// Floors.

void ReadAndParse(benchmark::State& state, std::size_t count) {
    // Asked for before the loop, so writing the file on first use is not timed.
    const fs::path& file = files().path(count, 1);
    for (auto _ : state) benchmark::DoNotOptimize(parse(read_whole(file)).data());
}

void ReadParseAndSort(benchmark::State& state, std::size_t count) {
    const fs::path& file = files().path(count, 1);
    for (auto _ : state) {
        // Read and parsed anew on each pass, since the sort works in place and would otherwise
        // meet sorted values.
        std::vector<double> values = parse(read_whole(file));
        stats::sort_in_total_order(values);
        benchmark::DoNotOptimize(values.data());
    }
}

// The floor for RunAllFromTwoFiles: the same two files, one after the other.
void ReadParseAndSortBoth(benchmark::State& state) {
    const fs::path& first = files().path(kMillion, 1);
    const fs::path& second = files().path(kMillion, 2);
    for (auto _ : state) {
        for (const fs::path* file : {&first, &second}) {
            std::vector<double> values = parse(read_whole(*file));
            stats::sort_in_total_order(values);
            benchmark::DoNotOptimize(values.data());
        }
    }
}

// The workbench, as the command line sets it up for one run, reading its
// values file as the command line does.

platform::SharedText read_as_the_cli_does(const fs::path& file) {
    return platform::read_outside_text(file).text;
}

// `host` must stay declared before `kod`: members are initialised in that order, and `kod` is
// built from the context of `host`.
struct Workbench {
    platform::MemoryPlatform host{
        platform::NumberCulture::invariant(), "/data/hypotest", {"workbench"}};
    workbench::kod kod{host.context()};

    Workbench() {
        std::vector<std::string> options;
        for (const auto& level : workbench::texts::kAlphaLevels) options.emplace_back(level.option);
        kod.alfa.set_options(options);
        kod.alfa.select(1);
        kod.zm.set_text("0.1");  // a reference of 0 gives only a message
        kod.zv.set_text("1");
        kod.singin.set_text("0");
    }
};

void RunnerFromFile(benchmark::State& state, const char* runner, std::size_t count) {
    // Seed 1, as in the single-file floors, so both sides of a ratio work on the same bytes.
    const fs::path& file = files().path(count, 1);
    Workbench bench;
    // Looked up outside the timing. The result is dereferenced at once, so the name must be one
    // that find_runner knows.
    const auto run = workbench::find_runner(runner)->run;
    for (auto _ : state) {
        // Reading the file belongs to the timed work here, as it does in the floors.
        bench.kod.veriler = {read_as_the_cli_does(file)};
        bench.kod.ad = {"group_1"};
        bench.kod.sonuc.set_text("");
        benchmark::DoNotOptimize(run(bench.kod));
    }
}

void RunAllFromTwoFiles(benchmark::State& state) {
    const fs::path& first = files().path(kMillion, 1);
    const fs::path& second = files().path(kMillion, 2);
    Workbench bench;
    for (auto _ : state) {
        bench.kod.veriler = {read_as_the_cli_does(first), read_as_the_cli_does(second)};
        bench.kod.ad = {"group_1", "group_2"};
        bench.kod.sonucsil();
        benchmark::DoNotOptimize(bench.kod.tum());
    }
}

// The second argument becomes the part after the slash, as in "ReadAndParse/1e6", and main spells
// the same names.
BENCHMARK_CAPTURE(ReadAndParse, 1e6, kMillion)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadAndParse, 1e7, kTenMillion)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadParseAndSort, 1e6, kMillion)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadParseAndSort, 1e7, kTenMillion)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadParseAndSortBoth)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunnerFromFile, ZTest_1e6, "ZTest", kMillion)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunnerFromFile, ZTest_1e7, "ZTest", kTenMillion)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunnerFromFile, Descriptivestatistics_1e6, "Descriptivestatistics", kMillion)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunnerFromFile, Descriptivestatistics_1e7, "Descriptivestatistics", kTenMillion)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunnerFromFile, KolmogorovSmirnovTest_1e6, "KolmogorovSmirnovTest", kMillion)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunnerFromFile, KolmogorovSmirnovTest_1e7, "KolmogorovSmirnovTest", kTenMillion)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(RunAllFromTwoFiles)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::pair<std::string, std::string>> pairs;
    // For "1e6" the first pair is "RunnerFromFile/ZTest_1e6" over "ReadAndParse/1e6". A new size
    // needs its captures registered as well, or its ratios are skipped.
    for (const char* size : {"1e6", "1e7"}) {
        const std::string floor = std::string("/") + size;
        const std::string runner = std::string("_") + size;
        // The z test is set against reading and parsing alone; the other two runners are set
        // against the floor that also sorts.
        pairs.emplace_back("RunnerFromFile/ZTest" + runner, "ReadAndParse" + floor);
        pairs.emplace_back("RunnerFromFile/Descriptivestatistics" + runner,
                           "ReadParseAndSort" + floor);
        pairs.emplace_back("RunnerFromFile/KolmogorovSmirnovTest" + runner,
                           "ReadParseAndSort" + floor);
    }
    // Registered without a capture, so these two names carry no size.
    pairs.emplace_back("RunAllFromTwoFiles", "ReadParseAndSortBoth");
    return bench::run_with_ratios(argc, argv, std::move(pairs));
}
