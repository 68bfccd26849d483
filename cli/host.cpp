#include "host.h"

#include <cstdlib>

namespace cli {

Host::Host(platform::NumberCulture culture, std::string data_folder)
    : folder_(std::move(data_folder)),
      culture_(std::move(culture)),
      context_{settings_, folder_, log_, culture_, objects_} {}

std::string default_data_folder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/hypotest";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/hypotest";
    return ".";
}

}  // namespace cli
