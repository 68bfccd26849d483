/*
 * Turns resource names into paths under a root folder and reads or probes the files there. Both
 * lookups refuse a bad name before touching the disk and accept regular files alone, so a folder
 * of that name counts as missing.
 */
#include "platform/disk_resources.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace platform {

std::optional<std::string> read_whole_file(const std::filesystem::path& path) {
    std::error_code error;
    // The error_code overload makes a failed lookup come out false instead of throwing.
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return content;
}

std::optional<std::string> DiskResources::read(std::string_view name) const {
    if (resource_name_problem(name)) return std::nullopt;
    return read_whole_file(root_ / std::filesystem::path(name));
}

bool DiskResources::exists(std::string_view name) const {
    if (resource_name_problem(name)) return false;
    std::error_code error;
    return std::filesystem::is_regular_file(root_ / std::filesystem::path(name), error);
}

}  // namespace platform
