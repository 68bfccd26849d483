#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/memory_services.h"
#include "platform/number_culture.h"
#include "workbench/kod.h"
#include "workbench/texts.h"

namespace fuzzing {

// The workbench screen over in-memory services, set up as the screen opens,
// with the significance options the layout gives.
class MemoryWorkbench {
  public:
    explicit MemoryWorkbench(platform::NumberCulture culture = platform::NumberCulture::invariant())
        : platform_(culture, "/data/hypotest", {"ana2", "workbench"}), kod_(platform_.context()) {
        platform_.objects.put(workbench::kWorkbenchMarker, kod_);
        std::vector<std::string> options;
        for (const auto& level : workbench::texts::kAlphaLevels) options.emplace_back(level.option);
        kod_.alfa.set_options(options);
        kod_.setup();
    }

    workbench::kod& kod() { return kod_; }
    platform::MemoryPlatform& platform() { return platform_; }

  private:
    platform::MemoryPlatform platform_;
    workbench::kod kod_;
};

// The input cut at every line feed, at most `most` pieces (the last keeps the rest).
inline std::vector<std::string_view> lines(std::string_view text, std::size_t most) {
    std::vector<std::string_view> pieces;
    while (pieces.size() + 1 < most) {
        std::size_t end = text.find('\n');
        if (end == std::string_view::npos) break;
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

}  // namespace fuzzing
