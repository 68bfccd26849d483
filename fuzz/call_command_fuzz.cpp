#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string_view>
#include <vector>

#include "cli_app.h"

// Any command line after "call" (arguments cut at line feeds) ends in exit
// status 0, or 2 with nothing on standard output: no crash, no other status.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> args{"call"};
    std::size_t start = 0;
    while (start <= text.size() && args.size() < 64) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        args.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    std::ostringstream out, err;
    int status = cli::run_cli(args, out, err);
    if (status != 0 && status != 2) std::abort();
    if (status == 2 && !out.str().empty()) std::abort();
    return 0;
}
