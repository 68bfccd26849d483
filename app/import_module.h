#pragma once

// The app's QML module lives in a static library; every program that shows
// the app includes this once so that the linker keeps the module.
#include <QtQml/QQmlExtensionPlugin>
Q_IMPORT_QML_PLUGIN(HypotestPlugin)
