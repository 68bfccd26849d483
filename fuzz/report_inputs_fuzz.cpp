#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "effectsize/effect_size.h"
#include "effectsize/report_inputs.h"
#include "platform/number_culture.h"

// Whatever the result text, reading it never fails, and every input text it
// fills reads back in the same culture, so the calculator can use it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const std::string& tag : platform::NumberCulture::known_tags()) {
        auto culture = *platform::NumberCulture::for_tag(tag);
        const effectsize::ReportFigures figures = effectsize::report_figures(text, culture);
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
