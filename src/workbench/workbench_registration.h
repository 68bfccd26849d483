#pragma once

#include "platform/registry.h"

namespace workbench {

// The workbench object and its rows' toggles.
void register_classes(platform::Registry& registry);

}  // namespace workbench
