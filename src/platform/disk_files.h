#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/diagnostic_log.h"
#include "platform/files.h"

namespace platform {

// Files in one folder of the disk. A write goes to a new temporary file in
// the same folder, is flushed to the device and then renamed over the old
// file, so a crash or a full disk leaves either the old or the new content,
// never a mix. The folder is made on the first write when it is missing.
class DiskFiles : public Files {
  public:
    DiskFiles(std::filesystem::path folder, DiagnosticLog& log);

    std::optional<std::string> read_text(std::string_view name) const override;
    bool write_text(std::string_view name, std::string_view text) override;
    std::vector<std::string> list_names() const override;

    const std::filesystem::path& folder() const { return folder_; }

    // Temporary files start with this; a crash may leave one behind, and
    // list_names does not show it.
    static constexpr std::string_view kTemporaryPrefix = ".hypotest-write-";

  private:
    bool usable(std::string_view name) const;

    std::filesystem::path folder_;
    DiagnosticLog& log_;
    mode_t new_file_mode_;  // the permissions of a file that did not exist
};

}  // namespace platform
