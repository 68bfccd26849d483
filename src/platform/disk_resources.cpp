/*
 * Reads files under a root folder by name, byte for byte, and tells their length or presence. Each
 * DiskResources lookup checks the name first, then joins it to root_ and asks the file system; the
 * free functions take a finished path and check no name. Failures come back as nullopt or false.
 */
#include "platform/disk_resources.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace platform {

std::optional<std::uintmax_t> regular_file_size(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // The file can vanish between the two calls; file_size then sets error and returns no real
    // length.
    if (error) return std::nullopt;
    return size;
}

// Sized once from the file's length, so the text is never held twice while
// it grows; a file that grows meanwhile is read to its end all the same.
std::optional<std::string> read_whole_file(const std::filesystem::path& path) {
    const std::optional<std::uintmax_t> size = regular_file_size(path);
    if (!size) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string content;
    content.resize(std::size_t(*size));
    in.read(content.data(), std::streamsize(content.size()));
    content.resize(std::size_t(in.gcount()));
    if (in.bad()) return std::nullopt;
    // A short read sets the fail bit, so this runs only after the full stated length came; with a
    // length of 0, all content is taken in here.
    if (in) content.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return content;
}

std::optional<std::string> DiskResources::read(std::string_view name) const {
    if (resource_name_problem(name)) return std::nullopt;
    return read_whole_file(root_ / std::filesystem::path(name));
}

std::optional<std::uintmax_t> DiskResources::size(std::string_view name) const {
    if (resource_name_problem(name)) return std::nullopt;
    return regular_file_size(root_ / std::filesystem::path(name));
}

bool DiskResources::exists(std::string_view name) const {
    if (resource_name_problem(name)) return false;
    std::error_code error;
    return std::filesystem::is_regular_file(root_ / std::filesystem::path(name), error);
}

}  // namespace platform
