#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/diagnostic_log.h"
#include "platform/files.h"
#include "platform/shared_text.h"

namespace platform {

// Files in one folder of the disk. A write goes to a new temporary file in
// the same folder, is flushed to the device and then renamed over the old
// file, so a crash or a full disk leaves either the old or the new content,
// never a mix. The folder is made on the first write when it is missing.
//
// Reads take regular files only and follow a symbolic link only to a file
// directly inside the folder; a link elsewhere reads as Unreadable.
class DiskFiles : public Files {
  public:
    // How long lock() waits for another process to let the lock go.
    static constexpr std::chrono::milliseconds kDefaultLockWait{10'000};

    DiskFiles(std::filesystem::path folder, DiagnosticLog& log,
              std::chrono::milliseconds lock_wait = kDefaultLockWait);
    ~DiskFiles() override;
    DiskFiles(const DiskFiles&) = delete;
    DiskFiles& operator=(const DiskFiles&) = delete;

    ReadResult read(std::string_view name) const override;
    std::optional<std::uintmax_t> size(std::string_view name) const override;
    bool write_text(std::string_view name, std::string_view text) override;
    bool write_texts(std::span<const FileText> files, std::string* failed) override;
    CreateStatus create_text(std::string_view name, std::string_view text) override;
    std::vector<std::string> list_names() const override;
    LockStatus lock() override;
    void unlock() override;

    const std::filesystem::path& folder() const { return folder_; }

    // Temporary files start with this; a crash may leave one behind, and
    // list_names does not show it.
    static constexpr std::string_view kTemporaryPrefix = ".hypotest-write-";
    // The file whose advisory lock stands for the folder's; never listed.
    static constexpr std::string_view kLockFile = ".hypotest-lock";

  private:
    bool usable(std::string_view name) const;
    // A finished, flushed temporary file holding text, meant to become
    // `name`; nullopt (logged) when it could not be written.
    std::optional<std::string> write_temporary(std::string_view name, std::string_view text);
    bool replaceable(std::string_view name) const;

    std::filesystem::path folder_;
    DiagnosticLog& log_;
    mode_t new_file_mode_;  // the permissions of a file that did not exist
    std::chrono::milliseconds lock_wait_;
    int lock_fd_ = -1;
    int lock_depth_ = 0;
};

// Reads a file given by the user (a path anywhere, a pipe, a device) to its
// end or to kMaxReadBytes, whichever comes first; a directory is
// Unreadable, a longer input TooLarge.
ReadResult read_outside_file(const std::filesystem::path& path);

// A regular file from this size on is mapped rather than read: a values
// file of millions of numbers is then parsed from the file's own pages.
inline constexpr std::size_t kMapFromBytes = std::size_t{1} << 20;

// What reading a values file given by the user gave: its text (mapped or
// in memory), or why there is none.
struct OutsideText {
    ReadResult::Status status = ReadResult::Status::Absent;
    SharedText text;
};

// A file given by the user, as read_outside_file reads it, except that a
// regular file of kMapFromBytes to kMaxReadBytes is mapped.
OutsideText read_outside_text(const std::filesystem::path& path);

}  // namespace platform
