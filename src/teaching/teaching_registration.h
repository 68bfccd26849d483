#pragma once

#include "platform/registry.h"

namespace teaching {

// The cube and bar simulation and the sums-of-squares calculator.
void register_classes(platform::Registry& registry);

}  // namespace teaching
