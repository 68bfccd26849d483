#include "workbench/runners.h"

#include <vector>

#include "workbench/workbench_tests.h"

namespace workbench {

// Every test's runner in the order of the test list, then the run-all
// sequence.
std::span<const RunnerEntry> runners() {
    static const std::vector<RunnerEntry> all = [] {
        std::vector<RunnerEntry> made;
        for (const WorkbenchTest& test : workbench_tests())
            made.push_back(RunnerEntry{test.runner, test.run});
        made.push_back(RunnerEntry{"tum", [](kod& workbench) { return workbench.tum(); }});
        return made;
    }();
    return all;
}

const RunnerEntry* find_runner(std::string_view name) {
    for (const RunnerEntry& entry : runners()) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

// Every test's typed values, in the order of the test list.
std::span<const InputFieldEntry> input_fields() {
    static const std::vector<InputFieldEntry> all = [] {
        std::vector<InputFieldEntry> made;
        for (const TypedInput& input : typed_inputs())
            made.push_back(InputFieldEntry{input.field, made.size()});
        return made;
    }();
    return all;
}

platform::InputField* find_input_field(kod& workbench, std::string_view name) {
    for (const InputFieldEntry& entry : input_fields()) {
        if (entry.name == name) return &workbench.typed_field(entry.position);
    }
    return nullptr;
}

}  // namespace workbench
