#pragma once

#include "platform/registry.h"

namespace shell {

// Navigation, advert slots, switch-scene buttons and the slide viewer.
void register_classes(platform::Registry& registry);

}  // namespace shell
