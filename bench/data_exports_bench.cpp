/*
 * Times three exports of one column of numbers and a bare loop that writes the same numbers with
 * std::to_chars. The numbers are drawn once from a fixed seed. The plain loop reads them as
 * doubles, while the exports start from their list text and so also bear the cost of reading that
 * text. main sets each export against the plain loop.
 */
#include <benchmark/benchmark.h>

#include <charconv>
#include <random>
#include <string>
#include <vector>

#include "ratio_reporter.h"
#include "workbench/data_sets_csv.h"
#include "workbench/data_sets_workbook.h"
#include "workbench/exported_sets.h"

// A million values of 17 significant digits exported as .csv and as .xlsx,
// against writing the same numbers as plain text (one shortest form each,
// a line feed after it): the floor of any export that keeps them exact.
namespace {

constexpr int kValues = 1'000'000;

const std::vector<double>& values() {
    // The lambda runs at the first call only; later calls return the same vector, so all the
    // benchmarks write identical numbers.
    static const std::vector<double> all = [] {
        std::mt19937_64 random(11);
        std::normal_distribution<double> normal(50.0, 10.0);
        std::vector<double> out(kValues);
        for (double& value : out) value = normal(random);
        return out;
    }();
    return all;
}

// The values as a number list, as the row holds them.
const std::string& list_text() {
    static const std::string text = [] {
        std::string out;
        // One buffer serves every number; only the part just written is appended.
        char number[workbench::kNumberTextRoom];
        for (const double value : values()) {
            if (!out.empty()) out += ' ';
            out.append(number, workbench::number_text(value, '.', number));
        }
        return out;
    }();
    return text;
}

void PlainTextMillion(benchmark::State& state) {
    for (auto _ : state) {
        std::string out;
        // The list has a space between values and this text a line feed after each, one character
        // more: three values of 4 characters take 14 there and 15 here. The spare 16 covers that.
        out.reserve(list_text().size() + 16);
        char number[workbench::kNumberTextRoom];
        for (const double value : values()) {
            // Without a precision, to_chars writes the shortest form that reads back to the same
            // double. It adds no terminating null, so written.ptr marks the end.
            const auto written = std::to_chars(number, number + sizeof number, value);
            out.append(number, written.ptr);
            out += '\n';
        }
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(PlainTextMillion)->Unit(benchmark::kMillisecond);

void CsvMillion(benchmark::State& state) {
    // Naming the column here builds the list text before the loop, outside the timing.
    const workbench::ExportColumn sets[] = {{"score", list_text()}};
    for (auto _ : state) benchmark::DoNotOptimize(workbench::data_sets_csv(sets, {}).data());
}
BENCHMARK(CsvMillion)->Unit(benchmark::kMillisecond);

void CsvInCultureMillion(benchmark::State& state) {
    // The same column as in CsvMillion, so the two differ only in the separators passed.
    const workbench::ExportColumn sets[] = {{"score", list_text()}};
    for (auto _ : state)
        benchmark::DoNotOptimize(workbench::data_sets_csv(sets, {';', ','}).data());
}
BENCHMARK(CsvInCultureMillion)->Unit(benchmark::kMillisecond);

void XlsxMillion(benchmark::State& state) {
    const workbench::ExportColumn sets[] = {{"score", list_text()}};
    for (auto _ : state)
        benchmark::DoNotOptimize(workbench::data_sets_workbook(sets, "Data sets").bytes.data());
}
BENCHMARK(XlsxMillion)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::run_with_ratios(argc, argv,
                                  {{"CsvMillion", "PlainTextMillion"},
                                   {"CsvInCultureMillion", "PlainTextMillion"},
                                   {"XlsxMillion", "PlainTextMillion"}});
}
