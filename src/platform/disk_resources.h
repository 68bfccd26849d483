#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/resources.h"

namespace platform {

// The shipped resources as files under one folder of the disk (the
// repository's resources/ folder for the command-line workbench and the
// tests). Files are read in binary: line ends reach the reader unchanged.
class DiskResources : public Resources {
  public:
    explicit DiskResources(std::filesystem::path root) : root_(std::move(root)) {}
    std::optional<std::string> read(std::string_view name) const override;
    bool exists(std::string_view name) const override;
    std::optional<std::uintmax_t> size(std::string_view name) const override;
    const std::filesystem::path& root() const { return root_; }

  private:
    std::filesystem::path root_;
};

// The whole content of a file, byte for byte; nullopt when it cannot be read.
std::optional<std::string> read_whole_file(const std::filesystem::path& path);
// The length of a regular file; nullopt for anything else.
std::optional<std::uintmax_t> regular_file_size(const std::filesystem::path& path);

}  // namespace platform
