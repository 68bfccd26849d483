#pragma once

#include "platform/controls.h"

namespace workbench {

// A data-set row's field holder: its name and its values (a number list).
struct yonlendirici {
    platform::InputField ad;
    platform::InputField veri;
};

}  // namespace workbench
