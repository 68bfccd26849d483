#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/controls.h"
#include "platform/screen_context.h"
#include "selector/steps.h"
#include "selector/texts.h"

namespace selector {

// The model wizard: the number and kind of the explanatory variables and the
// kind of the outcome name a regression model and its guide page.
class modelseliliski {
  public:
    explicit modelseliliski(platform::ScreenContext& context) : context_(context) {}

    std::int32_t grupsayisi = 1;      // explanatory variables; 2 or more means several
    std::int32_t parametriklik = 1;   // their kind: 1 continuous, 2 categorical
    std::int32_t parametriklik2 = 1;  // the outcome's kind, same coding
    std::string testadi{texts::kPrompt};
    // Not the table's "il_bas_reg" for the first answers: a go before any
    // find opens "1_par".
    std::string gidilecekbolumadi = "1_par";

    platform::TextLabel grup, para, para2, test;
    platform::Panel gotusu;

    void grupartir();
    void grupazalt();
    void parametriklikdegis();
    void parametriklik2degis();
    void yenitestara();
    void yaziguncelle();
    void sahneyegit();

    // nullopt outside the codings.
    static std::optional<Choice> choice(std::int32_t variables, std::int32_t kind,
                                        std::int32_t outcome);

  private:
    platform::ScreenContext& context_;
};

}  // namespace selector
