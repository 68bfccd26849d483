#pragma once

#include "platform/registry.h"

namespace effectsize {

// The effect-size calculator.
void register_classes(platform::Registry& registry);

}  // namespace effectsize
