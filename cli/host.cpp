/*
 * Picks the folder for the user's data from the environment and wires one command's services
 * together, each built from the members initialised before it, with the context last.
 */
#include "host.h"

#include <cstdlib>

namespace cli {

std::string default_data_folder() {
    // A variable set to the empty string counts as unset: XDG_DATA_HOME="" with HOME=/home/u gives
    // /home/u/.local/share/Hypotest/Hypotest, and with neither set the current folder serves.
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
      // One command keeps nothing of the user's work between screens.
      context_(memory_.context_with({.settings = &settings_,
                                     .files = &files_,
                                     .resources = &resources_,
                                     .without_memory = true})) {
    memory_.system.memory_of_device = true;
}

}  // namespace cli
