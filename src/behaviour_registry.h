#pragma once

#include "platform/registry.h"

namespace hypotest {

// Every registered class of the system, over every subsystem: the one way a
// host (the app's bridge, `hypotest-cli run` and `call`) makes a screen's
// objects.
const platform::Registry& behaviour_registry();

}  // namespace hypotest
