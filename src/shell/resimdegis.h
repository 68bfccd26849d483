#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/screen_context.h"

namespace shell {

// A slide viewer: one image control stepping through a list of slides with
// a next and a previous button, without wrapping.
class resimdegis {
  public:
    explicit resimdegis(platform::ScreenContext& context) : context_(context) {}

    platform::ImageControl ekrandaki;
    std::int32_t resimadedigir = 1;
    std::vector<std::string> liste;
    platform::Panel gizlenecek_buton1;
    platform::Panel gizlenecek_buton2;

    // Screen set-up: the first slide, and no buttons for a single-slide viewer.
    void setup();
    void sonraki();
    void onceki();

    std::int32_t sira() const { return sira_; }

  private:
    void show_current();

    platform::ScreenContext& context_;
    std::int32_t sira_ = 0;
};

}  // namespace shell
