/*
 * Looks a name up among the shipped resources first and then as a path on disk, in the same order
 * for reading, size and existence, so a shipped name wins over a user's file of that name.
 */
#include "shipped_resources.h"

#include <filesystem>
#include <system_error>

namespace cli {

CliResources::CliResources() : shipped_(HYPOTEST_RESOURCE_DIR) {}

std::optional<std::string> CliResources::read(std::string_view name) const {
    if (shipped_.exists(name)) return shipped_.read(name);
    if (name.empty()) return std::nullopt;
    return platform::read_whole_file(std::filesystem::path(name));
}

std::optional<std::uintmax_t> CliResources::size(std::string_view name) const {
    if (shipped_.exists(name)) return shipped_.size(name);
    if (name.empty()) return std::nullopt;
    return platform::regular_file_size(std::filesystem::path(name));
}

bool CliResources::exists(std::string_view name) const {
    if (shipped_.exists(name)) return true;
    // The error_code overload does not throw: a path that cannot be examined counts as not there.
    std::error_code error;
    return !name.empty() && std::filesystem::is_regular_file(std::filesystem::path(name), error);
}

}  // namespace cli
