#pragma once

#include "platform/data_folder.h"
#include "platform/diagnostic_log.h"
#include "platform/number_culture.h"
#include "platform/object_directory.h"
#include "platform/settings.h"

namespace platform {

// What a screen's behaviour objects may reach of the world. The host (the Qt
// app or the command-line workbench) owns every service and outlives the
// screen.
struct ScreenContext {
    Settings& settings;
    DataFolder& data_folder;
    DiagnosticLog& log;
    const NumberCulture& culture;
    ObjectDirectory& objects;
};

}  // namespace platform
