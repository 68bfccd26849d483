#pragma once

#include "platform/registry.h"

namespace selector {

// The difference-test, relationship and model wizards.
void register_classes(platform::Registry& registry);

}  // namespace selector
