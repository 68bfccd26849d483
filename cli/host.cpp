#include "host.h"

#include <cstdlib>

namespace cli {

std::string default_data_folder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/hypotest";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/hypotest";
    return ".";
}

}  // namespace cli
