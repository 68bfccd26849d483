#include "workbench/folder_writes.h"

#include <span>

#include "workbench/texts.h"

namespace workbench {

// A failed write ends the operation that asked for it; the label tells the
// user which file, the log keeps the rest.
bool FolderWrites::write_file(std::string_view name, std::string_view text) {
    const platform::FileText file{std::string(name), std::string(text)};
    platform::WriteFailure failure;
    if (context_.files.write_texts(std::span(&file, 1), &failure)) return true;
    (void)write_refused(failure);
    return false;
}

// One file that failed names that file; a folder where nothing can be
// written names the folder, since no other file would fare better.
StorageStatus FolderWrites::write_refused(const platform::WriteFailure& failure) {
    using Kind = platform::WriteFailure::Kind;
    if (failure.kind == Kind::Busy) return lock_refused(platform::LockStatus::Busy);
    if (failure.kind == Kind::Folder) {
        return refuse(StorageStatus::WriteFailed,
                      std::string(texts::kFolderUnwritableStart) + context_.data_folder.path() +
                          std::string(texts::kFolderUnwritableMiddle) + failure.reason +
                          std::string(texts::kFolderUnwritableEnd));
    }
    return refuse(StorageStatus::WriteFailed, std::string(texts::kWriteFailedPrefix) + failure.file);
}

StorageStatus FolderWrites::lock_refused(platform::LockStatus status) {
    if (status == platform::LockStatus::Busy)
        return refuse(StorageStatus::FolderBusy, std::string(texts::kFolderBusy));
    return refuse(StorageStatus::WriteFailed, std::string(texts::kFolderUnlockable));
}

StorageStatus FolderWrites::refuse(StorageStatus status, std::string label) {
    context_.log.write("storage: " + label);
    shown_.set_text(std::move(label));
    return status;
}

}  // namespace workbench
