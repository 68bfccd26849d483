#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/controls.h"
#include "platform/screen_context.h"
#include "selector/steps.h"
#include "selector/texts.h"

namespace selector {

// The difference-test wizard: group count, dependency and kind of data name
// a test and the guide page that explains it. The answers are the wizard's
// own state, set only by its step operations; the layout sets none of them.
class testsecici {
  public:
    explicit testsecici(platform::ScreenContext& context) : context_(context) {}

    std::int32_t grupsayisi = 2;
    std::int32_t bagimlilik = 1;     // 1 independent, 2 dependent
    std::int32_t parametriklik = 1;  // 1 parametric, 2 non-parametric, 3 categorical
    std::string testadi{texts::kPrompt};
    std::string gidilecekbolumadi = "2_par";

    platform::TextLabel grup, bagimsiz, para, test;
    platform::Panel gotusu, cokgrup, tekmetin;

    void grupartir();
    void grupazalt();
    // Step the group count too, as the group buttons do.
    void bag_artir();
    void bag_azalt();
    void bagimsizlikdegis();
    void parametriklikartir();
    void parametriklikazalt();
    void yenitestara();
    void yaziguncelle();
    void sahneyegit();

    // The decision table's row for these answers; nullopt outside the codings.
    static std::optional<Choice> choice(std::int32_t groups, std::int32_t dependency,
                                        std::int32_t kind);

  private:
    platform::ScreenContext& context_;
};

}  // namespace selector
