#include "host.h"

#include <cstdlib>

namespace cli {

std::string default_data_folder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/Hypotest/Hypotest";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/Hypotest/Hypotest";
    return ".";
}

Host::Host(const platform::NumberCulture& culture, const std::string& data_folder)
    : data_folder_(data_folder),
      memory_(culture, data_folder, {"workbench"}),
      files_(data_folder, memory_.log),
      settings_(files_, std::string(kSettingsFile), memory_.log),
      context_{settings_,       memory_.folder,  memory_.log,    memory_.culture,
               memory_.objects, memory_.screens, memory_.system, memory_.random,
               memory_.adverts, files_,          resources_,     nullptr} {}

}  // namespace cli
