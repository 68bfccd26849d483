#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/controls.h"
#include "platform/screen_context.h"
#include "selector/steps.h"
#include "selector/texts.h"

namespace selector {

// The relationship wizard: the kinds of two variables name a measure of
// association and the guide page that explains it.
class iliskisecici {
  public:
    explicit iliskisecici(platform::ScreenContext& context) : context_(context) {}

    std::int32_t parametriklik =
        1;  // first variable: 1 parametric, 2 non-parametric, 3 categorical
    std::int32_t parametriklik2 = 1;  // second variable, same coding
    std::string testadi{texts::kPrompt};
    std::string gidilecekbolumadi = "il_par";

    platform::TextLabel para, para2, test;
    platform::Panel gotusu;

    void parametriklikartir();
    void parametriklikazalt();
    void parametriklik2artir();
    void parametriklik2azalt();
    void yenitestara();
    void yaziguncelle();
    void sahneyegit();

    // Symmetric in the two kinds; nullopt outside the coding.
    static std::optional<Choice> choice(std::int32_t first, std::int32_t second);

  private:
    platform::ScreenContext& context_;
};

}  // namespace selector
