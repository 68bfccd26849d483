#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "arguments.h"
#include "memory_workbench.h"

// The shared options of the workbench commands, from any command line (one
// argument a line). Values files are left out: they would read the fuzzing
// machine's own files. Every argument either reads or is a usage error, and
// what reads keeps its text: a data set splits at its first "=" only.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> args;
    for (std::string_view arg : fuzzing::lines(text, 64)) {
        if (!arg.starts_with("--values-file")) args.push_back(arg);
    }
    cli::WorkbenchOptions options;
    try {
        for (std::size_t i = 0; i < args.size(); ++i) {
            std::size_t rows_before = options.rows.size();
            std::string_view arg = args[i];
            if (!cli::read_workbench_argument(args, i, options)) continue;
            if (options.rows.size() == rows_before) continue;
            const cli::NamedText& row = options.rows.back();
            if (row.first.find('=') != std::string::npos) std::abort();
            if (row.first + "=" + row.second != arg) std::abort();
        }
    } catch (const cli::UsageError& error) {
        if (error.message.empty()) std::abort();
    }
    return 0;
}
