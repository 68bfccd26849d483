#pragma once

#include "platform/registry.h"

namespace guide {

// Page filling, language and font size, and the grid reader.
void register_classes(platform::Registry& registry);

}  // namespace guide
