#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sheet.h"

namespace platform {

// Longest file name, in bytes, that every file system the app meets holds.
inline constexpr std::size_t kMaxFileNameBytes = 255;

// Why a file name cannot stand for a file directly inside the data folder:
// empty, "." or "..", a path separator ('/' or '\'), a NUL or other control
// character, or longer than kMaxFileNameBytes. nullopt for a usable name.
std::optional<std::string> file_name_problem(std::string_view name);

// Whole UTF-8 text files by name in the app's data folder. Names are plain
// file names; one that file_name_problem refuses is neither read nor written.
class Files {
  public:
    virtual ~Files() = default;

    // The whole content; nullopt when the file does not exist, cannot be read
    // or its name is refused.
    virtual std::optional<std::string> read_text(std::string_view name) const = 0;

    // Replaces the whole file, without byte-order mark and without adding a
    // line break. The replacement is atomic: on failure (false) the file
    // keeps its old content, or stays absent, whole.
    virtual bool write_text(std::string_view name, std::string_view text) = 0;

    // The names of the files in the folder, sorted.
    virtual std::vector<std::string> list_names() const = 0;

    // The sheet in its comma-separated form, written as write_text does.
    bool write_sheet(std::string_view name, const Sheet& sheet) {
        return write_text(name, sheet.to_csv());
    }
};

}  // namespace platform
