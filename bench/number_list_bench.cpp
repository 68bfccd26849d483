/*
 * Times veri_hizli on a ten-million-token text against a bare from_chars loop over the same text.
 * Both benchmarks fetch the shared text before their timing loop, so building it is not timed, and
 * main prints their times as a ratio.
 */
#include <benchmark/benchmark.h>

#include <charconv>
#include <random>
#include <string>
#include <vector>

#include "ratio_reporter.h"
#include "workbench/kod.h"

namespace {

// Ten million tokens as a user might paste them: a mix of integers and
// decimals, separated by single spaces.
const std::string& ten_million_tokens() {
    static const std::string text = [] {
        std::mt19937 random(7);
        std::uniform_int_distribution<int> whole(0, 99999);
        std::string built;
        // Tokens average just under 8 bytes with their space, about 78 MB in all, so the text
        // grows without reallocating.
        built.reserve(90'000'000);
        for (int i = 0; i < 10'000'000; ++i) {
            if (i) built += ' ';
            built += std::to_string(whole(random));
            // Odd positions get a fraction without zero padding: 12 followed by a draw of 45007
            // gives "12.7".
            if (i % 2) built += "." + std::to_string(whole(random) % 1000);
        }
        return built;
    }();
    return text;
}

// The floor: cut at spaces and from_chars every piece, nothing else.
void PlainFromCharsLoop(benchmark::State& state) {
    const std::string& text = ten_million_tokens();
    for (auto _ : state) {
        std::vector<double> values;
        const char* at = text.data();
        const char* end = at + text.size();
        while (at < end) {
            double v = 0;
            auto result = std::from_chars(at, end, v);
            values.push_back(v);
            // Steps over the space. After the last token this passes end, which stops the loop.
            at = result.ptr + 1;
        }
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * 10'000'000);
}

void VeriHizli(benchmark::State& state) {
    const std::string& text = ten_million_tokens();
    for (auto _ : state) {
        std::vector<double> values = workbench::kod::veri_hizli(text);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * 10'000'000);
}

BENCHMARK(PlainFromCharsLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(VeriHizli)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::run_with_ratios(argc, argv, {{"VeriHizli", "PlainFromCharsLoop"}});
}
