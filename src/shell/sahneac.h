#pragma once

#include <string_view>

#include "platform/screen_context.h"
#include "shell/reklam.h"

namespace shell {

// Navigation between screens: by name, back to the last menu screen, the
// back key to the main screen, and quitting.
class sahneac {
  public:
    explicit sahneac(platform::ScreenContext& context, Reklam* advert_on_same_object = nullptr);

    bool menu = true;
    // The advert slot on the same object, if any; its banner goes before we leave.
    Reklam* advert = nullptr;

    // Screen set-up.
    void setup();
    void Sahneac(std::string_view sahneadi);
    void oto_onceki_sahneac();
    // Once per frame, after the frame's other updates.
    void back_key_check();
    void KAPA();

  private:
    void leave_for(std::string_view screen);

    platform::ScreenContext& context_;
};

}  // namespace shell
