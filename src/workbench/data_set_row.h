#pragma once

#include <string>

#include "platform/object_directory.h"
#include "workbench/sayvever.h"
#include "workbench/yonlendirici.h"

namespace workbench {

// What the screen layout gives the row template.
struct RowTemplate {
    std::string indicator_text;
    std::string values_text;
};

inline constexpr const char* kRowMarker = "deg";
inline constexpr const char* kWorkbenchMarker = "MainCamera";

// One data-set row made from the template: its fields and its toggle.
struct DataSetRow {
    DataSetRow(const RowTemplate& from, const platform::ObjectDirectory& objects);
    DataSetRow(const DataSetRow&) = delete;
    DataSetRow& operator=(const DataSetRow&) = delete;

    yonlendirici fields;
    sayvever toggle;
};

}  // namespace workbench
