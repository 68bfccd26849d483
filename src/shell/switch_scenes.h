#pragma once

#include <cstdint>

#include "platform/controls.h"
#include "platform/screen_context.h"

namespace shell {

// A button that opens a screen by its number in the screen order, and that
// cannot be tapped on the screen it would open.
class SwitchScenes {
  public:
    explicit SwitchScenes(platform::ScreenContext& context) : context_(context) {}

    std::int32_t sceneNum = 0;
    // The button on the same object.
    platform::Button button;

    // Screen set-up.
    void setup();
    void Press();

  private:
    platform::ScreenContext& context_;
};

}  // namespace shell
