#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/shared_text.h"

namespace cli {

using NamedText = std::pair<std::string, std::string>;
// A data set's name and values; a values file's text is shared, not copied.
using NamedValues = std::pair<std::string, platform::SharedText>;

// A command line that does not fit its command.
struct UsageError {
    std::string message;
};

// Input named on the command line that is there but cannot be taken (a
// values file past the size limit): the command fails with exit status 1.
struct InputError {
    std::string message;
};

// What every workbench command may be given.
struct WorkbenchOptions {
    std::string alpha;
    std::string culture = "en-US";
    std::string data_folder;  // empty: the default data folder
    std::vector<NamedText> fields;
    std::vector<NamedValues> rows;  // in command-line order
    // What the values files read so far may need in memory, together.
    std::uintmax_t values_memory = 0;
};

// The path of the first values file among `rows` that was written to or
// resized after it was mapped (its text may no longer be what was read),
// or nullopt.
std::optional<std::string> changed_values_file(const std::vector<platform::SharedText>& texts);

// The names of a table's entries with ", " between them, for the messages
// that list the valid choices.
template <class Entries>
std::string joined_names(const Entries& entries) {
    std::string names;
    for (const auto& entry : entries) {
        if (!names.empty()) names += ", ";
        names += entry.name;
    }
    return names;
}

// "--name VALUE" or "--name=VALUE"; advances i past what it used.
std::optional<std::string> option_value(std::span<const std::string_view> args, std::size_t& i,
                                        std::string_view name);

// Reads args[i] into options when it is one of the shared options or a
// NAME=VALUES row; false when it is something else.
bool read_workbench_argument(std::span<const std::string_view> args, std::size_t& i,
                             WorkbenchOptions& options);

}  // namespace cli
