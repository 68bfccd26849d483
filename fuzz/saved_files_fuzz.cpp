#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/file_settings.h"
#include "workbench/saved_files.h"

// Data-set files, the names file and the command-line settings file come
// from the data folder, where anything may have been put. Reading must not
// fail on any text; what was read must write back to a text that reads the
// same way, also by the reading that refuses a file with a line it cannot
// read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);

    auto rows = workbench::data_set_rows(text);
    for (const auto& row : rows) {
        if (row.name.find('@') != std::string::npos || row.values.find('@') != std::string::npos)
            std::abort();
    }
    (void)workbench::saved_names(text);

    auto values = platform::FileSettings::parse(text);
    const std::string written = platform::FileSettings::format(values);
    auto again = platform::FileSettings::parse(written);
    if (again.ints != values.ints || again.texts != values.texts) std::abort();
    // A file all of whose lines read gives what the lenient reading gives,
    // and a file the program wrote always reads whole: were it refused, the
    // settings would never be replaced.
    if (auto whole = platform::FileSettings::parse_whole(text)) {
        if (whole->ints != values.ints || whole->texts != values.texts) std::abort();
    }
    if (!platform::FileSettings::parse_whole(written)) std::abort();
    return 0;
}
