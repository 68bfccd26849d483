#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "memory_workbench.h"

namespace {

std::vector<std::string> level_options() {
    std::vector<std::string> options;
    for (const auto& level : workbench::texts::kAlphaLevels) options.emplace_back(level.option);
    return options;
}

// One screen a culture, made once: the verdict reads no more than the
// options, which every input sets anew, so a screen made for each input
// would only repeat the set-up. The screens are never closed: closing one
// at exit would read the test table, which static destruction may already
// have taken away.
workbench::kod& workbench_in(const platform::NumberCulture& culture) {
    static auto* screens = new std::map<std::string, std::unique_ptr<fuzzing::MemoryWorkbench>>;
    auto& screen = (*screens)[culture.tag()];
    if (!screen) screen = std::make_unique<fuzzing::MemoryWorkbench>(culture);
    return screen->kod();
}

}  // namespace

// The significance option and the culture tag come from the command line as
// any text (first line: the option, second: the tag). A tag that is not
// known is refused; a known one prints and reads its numbers back. Any
// option shows in the verdict as "(TEXT)", after a verdict only when it is
// one of the known levels.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parts = fuzzing::lines(text, 2);
    std::string alpha(parts[0]);
    std::string_view tag = parts.size() > 1 ? parts[1] : std::string_view("en-US");

    auto culture = platform::NumberCulture::for_tag(tag);
    if (culture) {
        std::string printed = culture->format_general(-1234.5678);
        auto back = culture->parse(printed);
        if (!back || *back != -1234.5678) std::abort();
    }

    workbench::kod& kod = workbench_in(culture.value_or(platform::NumberCulture::invariant()));
    kod.alfa.set_options(level_options());
    kod.alfa.add_option(alpha);
    kod.alfa.select(kod.alfa.options().size() - 1);
    bool known = false;
    for (const auto& level : workbench::texts::kAlphaLevels) known = known || level.option == alpha;
    for (double p : {0.0, 0.03, 0.5, 1.0}) {
        std::string verdict = kod.testyorumk(p);
        if (!verdict.ends_with("(" + alpha + ")")) std::abort();
        bool bare = verdict.size() == alpha.size() + 2;
        if (bare == known) std::abort();
    }
    return 0;
}
