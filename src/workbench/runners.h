#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "platform/controls.h"
#include "workbench/kod.h"

namespace workbench {

// The runners of the workbench by the names their operations bear, for the
// command-line workbench and the run-all sequence.
struct RunnerEntry {
    std::string_view name;
    RunStatus (*run)(kod& workbench);
};

std::span<const RunnerEntry> runners();
const RunnerEntry* find_runner(std::string_view name);

// The typed-value input fields of the workbench by field name.
struct InputFieldEntry {
    std::string_view name;
    std::size_t position;  // among every test's typed values
};

std::span<const InputFieldEntry> input_fields();
platform::InputField* find_input_field(kod& workbench, std::string_view name);

}  // namespace workbench
