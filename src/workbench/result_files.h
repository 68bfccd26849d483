#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/controls.h"
#include "platform/screen_context.h"
#include "workbench/folder_writes.h"
#include "workbench/storage_status.h"

namespace workbench {

// "results_N.txt", the name of result N.
std::string result_file_name(std::int32_t number);
// Whether a file of the folder is named as a result is: any integer, signed
// or with leading zeros, compared without case.
bool is_result_file(std::string_view file);
// Compared as a file system that ignores case would (phones' shared
// storage, other desktops): "Agreement" is the agreement there.
bool same_file(std::string_view a, std::string_view b);
bool ends_with_file(std::string_view name, std::string_view suffix);

// The saved reports: each in a file of its own, numbered by a counter kept
// in the settings.
class ResultFiles {
  public:
    ResultFiles(platform::ScreenContext& context, FolderWrites& writes)
        : context_(context), writes_(writes) {}

    // Saves `report` under the next free number, under the folder's lock;
    // `shown` says where it went. `counter` receives the counter as it was
    // stored before the save took its number.
    StorageStatus save(std::string_view report, platform::TextLabel& shown, std::int32_t& counter);
    // The next number no saved report has, stored as the counter; `counter`
    // receives the counter as it was stored before.
    std::int32_t take_number(std::int32_t& counter);

  private:
    StorageStatus save_under_lock(std::string_view report, platform::TextLabel& shown,
                                  std::int32_t& counter);

    platform::ScreenContext& context_;
    FolderWrites& writes_;
};

}  // namespace workbench
