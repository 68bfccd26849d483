#pragma once

#include <string>
#include <string_view>

#include "platform/controls.h"
#include "platform/files.h"
#include "platform/screen_context.h"
#include "workbench/storage_status.h"

namespace workbench {

// The workbench's writes into its data folder and how a refused one is told:
// the label under the save controls names the file or the folder, the log
// keeps the reason.
class FolderWrites {
  public:
    FolderWrites(platform::ScreenContext& context, platform::TextLabel& shown)
        : context_(context), shown_(shown) {}

    // One file, written whole or not at all; false after telling why.
    bool write_file(std::string_view name, std::string_view text);
    StorageStatus refuse(StorageStatus status, std::string label);
    StorageStatus lock_refused(platform::LockStatus status);
    StorageStatus write_refused(const platform::WriteFailure& failure);

  private:
    platform::ScreenContext& context_;
    platform::TextLabel& shown_;
};

}  // namespace workbench
