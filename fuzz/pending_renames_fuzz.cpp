#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/disk_files.h"

// Any text as the list of a cut-off write's renames: it is either refused
// whole, or every rename takes a temporary file of the folder to a usable
// name of the folder, and the list written back is the same text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto renames = platform::read_pending_renames(text);
    if (!renames) return 0;
    for (const auto& [temporary, target] : *renames) {
        if (!platform::DiskFiles::is_temporary(temporary) || platform::file_name_problem(target))
            std::abort();
    }
    if (platform::pending_renames_text(*renames) != text) std::abort();
    return 0;
}
