/*
 * Gathers the classes of the listed subsystems into one registry on first use and returns that
 * same object on later calls.
 */
#include "behaviour_registry.h"

#include "effectsize/effectsize_registration.h"
#include "guide/guide_registration.h"
#include "selector/selector_registration.h"
#include "shell/shell_registration.h"
#include "teaching/teaching_registration.h"
#include "workbench/workbench_registration.h"

namespace hypotest {

// One line per subsystem; each subsystem registers its own classes.
const platform::Registry& behaviour_registry() {
    // The lambda runs once, even if threads race to the first call, and lets the registry be const
    // after it is filled.
    static const platform::Registry registry = [] {
        platform::Registry all;
        shell::register_classes(all);
        workbench::register_classes(all);
        guide::register_classes(all);
        selector::register_classes(all);
        effectsize::register_classes(all);
        teaching::register_classes(all);
        return all;
    }();
    return registry;
}

}  // namespace hypotest
