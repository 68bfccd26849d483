#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/disk_resources.h"

namespace cli {

// The resources the app ships, read from the repository's resources/ folder
// that the build names; a name that is no shipped resource is read as a file
// path, so `--set csvFile=PATH` reads the user's own file, byte for byte.
class CliResources : public platform::Resources {
  public:
    CliResources();
    std::optional<std::string> read(std::string_view name) const override;
    bool exists(std::string_view name) const override;
    std::optional<std::uintmax_t> size(std::string_view name) const override;

  private:
    platform::DiskResources shipped_;
};

}  // namespace cli
