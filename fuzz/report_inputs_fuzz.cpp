#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "effectsize/effect_size.h"
#include "effectsize/report_inputs.h"
#include "platform/number_culture.h"
#include "workbench/texts.h"

namespace {

// Any double, the special ones included: a run's figures can be NaN or
// infinite, and sizes can be huge.
double any_double(FuzzedDataProvider& bytes) {
    switch (bytes.ConsumeIntegralInRange<int>(0, 4)) {
        case 0: return bytes.ConsumeFloatingPoint<double>();
        case 1: return bytes.ConsumeIntegralInRange<int>(-1000, 1000);
        case 2: return bytes.ConsumeFloatingPointInRange<double>(-10, 10);
        case 3: return bytes.ConsumeBool() ? 1e308 : -1e-308;
        default: return std::numeric_limits<double>::quiet_NaN();
    }
}

effectsize::ReportFigures figures_of(FuzzedDataProvider& bytes) {
    effectsize::ReportFigures figures;
    // The titles and statistic names the calculators look for, or any text.
    constexpr std::string_view kTitles[] = {workbench::texts::kStudentTTitle,
                                            workbench::texts::kPairedStudentTTitle,
                                            workbench::texts::kOneWayAnovaTitle};
    constexpr std::string_view kNames[] = {"t", "r", "\xCF\x81",
                                           workbench::texts::kKruskalWallisLabel};
    figures.title = bytes.ConsumeBool() ? std::string(bytes.PickValueInArray(kTitles))
                                        : bytes.ConsumeRandomLengthString(32);
    figures.statistic_name = bytes.ConsumeBool() ? std::string(bytes.PickValueInArray(kNames))
                                                 : bytes.ConsumeRandomLengthString(8);
    if (bytes.ConsumeBool()) figures.statistic = any_double(bytes);
    const int groups = bytes.ConsumeIntegralInRange<int>(0, 5);
    for (int i = 0; i < groups; ++i) figures.group_sizes.push_back(any_double(bytes));
    if (bytes.ConsumeBool()) figures.between_squares = any_double(bytes);
    if (bytes.ConsumeBool()) figures.total_squares = any_double(bytes);
    if (bytes.ConsumeBool()) figures.chi_square = any_double(bytes);
    if (bytes.ConsumeBool()) figures.total_count = any_double(bytes);
    return figures;
}

}  // namespace

// Whatever figures a run hands over, every input text a calculator is
// filled with reads back in the same culture, so the calculator can use it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider bytes(data, size);
    const effectsize::ReportFigures figures = figures_of(bytes);
    for (const std::string& tag : platform::NumberCulture::known_tags()) {
        auto culture = *platform::NumberCulture::for_tag(tag);
        for (const effectsize::Operation& operation : effectsize::operations()) {
            auto inputs = effectsize::calculator_inputs(figures, operation.name, culture);
            if (!inputs) continue;
            for (const std::string& input : *inputs) {
                if (!culture.parse(input)) std::abort();
            }
        }
    }
    return 0;
}
