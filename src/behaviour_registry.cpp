#include "effectsize/effectsize_registration.h"
#include "guide/guide_registration.h"
#include "platform/registry.h"
#include "selector/selector_registration.h"
#include "shell/shell_registration.h"
#include "workbench/workbench_registration.h"

namespace platform {

// One line per subsystem; each subsystem registers its own classes.
const Registry& behaviour_registry() {
    static const Registry registry = [] {
        Registry all;
        shell::register_classes(all);
        workbench::register_classes(all);
        guide::register_classes(all);
        selector::register_classes(all);
        effectsize::register_classes(all);
        // Teaching simulations.
        return all;
    }();
    return registry;
}

}  // namespace platform
