#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/disk_files.h"
#include "platform/file_settings.h"
#include "platform/memory_services.h"
#include "platform/number_culture.h"
#include "platform/screen_context.h"
#include "shipped_resources.h"
#include "workbench/texts.h"

namespace cli {

// Where the app keeps its files for this user ($XDG_DATA_HOME/Hypotest/Hypotest, or
// ~/.local/share/Hypotest/Hypotest), the folder Qt gives the app.
std::string default_data_folder();

// The command-line workbench keeps its stored settings in this file of the
// data folder. No save name gives it (saves end in ".txt").
inline constexpr std::string_view kSettingsFile = workbench::texts::kCliSettingsFile;

// The services of one command: files and stored settings in the data folder
// on disk, everything else in memory.
class Host {
  public:
    Host(const platform::NumberCulture& culture, const std::string& data_folder);
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    platform::ScreenContext& context() { return context_; }
    const std::string& data_folder() const { return data_folder_; }
    // False when the last change of a stored setting could not be written.
    bool settings_saved() const { return settings_.saved(); }
    const std::string& settings_problem() const { return settings_.problem(); }
    // Every diagnostic log line so far, oldest first.
    const std::vector<std::string>& log_lines() const { return memory_.log.lines(); }

  private:
    std::string data_folder_;
    platform::MemoryPlatform memory_;
    platform::DiskFiles files_;
    platform::FileSettings settings_;
    CliResources resources_;
    platform::ScreenContext context_;
};

}  // namespace cli
