#pragma once

#include <string>

#include "platform/memory_services.h"
#include "platform/number_culture.h"
#include "platform/object_directory.h"
#include "platform/screen_context.h"

namespace cli {

// The services a screen gets when the command-line workbench hosts it.
class Host {
public:
    Host(platform::NumberCulture culture, std::string data_folder);
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    platform::ScreenContext& context() { return context_; }
    platform::MemoryLog& log() { return log_; }

private:
    platform::MemorySettings settings_;
    platform::FixedDataFolder folder_;
    platform::MemoryLog log_;
    platform::NumberCulture culture_;
    platform::ObjectDirectory objects_;
    platform::ScreenContext context_;
};

// Where the app keeps its files for this user ($XDG_DATA_HOME/hypotest, or
// ~/.local/share/hypotest).
std::string default_data_folder();

}  // namespace cli
