#pragma once

#include "platform/advertising.h"
#include "platform/data_folder.h"
#include "platform/diagnostic_log.h"
#include "platform/files.h"
#include "platform/number_culture.h"
#include "platform/object_directory.h"
#include "platform/random_source.h"
#include "platform/resources.h"
#include "platform/scene_2d.h"
#include "platform/screen_memory.h"
#include "platform/screens.h"
#include "platform/settings.h"
#include "platform/system.h"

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
    Screens& screens;
    System& system;
    RandomSource& random;
    AdvertisingService& adverts;
    Files& files;
    const Resources& resources;
    // Null for a host that keeps nothing of the user's work between screens
    // (a one-shot command): no screen state in memory and no drafts on disk.
    ScreenMemory* memory = nullptr;
    // Null for a host that draws no scene (the command line): tiles then
    // cast and draw in memory.
    Scene2D* scene = nullptr;
};

}  // namespace platform
