#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/diagnostic_log.h"
#include "platform/files.h"
#include "platform/shared_text.h"

namespace platform {

// Files in one folder of the disk. A write goes to a new temporary file in
// the same folder, is flushed to the device and then renamed over the old
// file, so a crash or a full disk leaves either the old or the new content,
// never a mix. A write of several files first puts the list of its renames
// in place (kPendingFile), then renames: when a crash cuts the renames off,
// the next taker of the folder's lock finishes them from the list, so the
// set is wholly new; a crash before the list leaves it wholly old. While a
// list cannot be finished (the device refuses), nothing else is written,
// so no newer file is undone when it is. Every
// write is made under the folder's lock, so a temporary file found by the
// lock's holder is one a killed writer left, and it is removed. The folder
// is made on the first write when it is missing.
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
    bool write_texts(std::span<const FileText> files, WriteFailure* failed) override;
    CreateStatus create_text(std::string_view name, std::string_view text,
                             WriteFailure* failed) override;
    std::vector<std::string> list_names() const override;
    // Taking the lock finishes a write of several files that a crash cut
    // off; the first taking of it by this object also removes the
    // temporary files killed writers left.
    LockStatus lock() override;
    // Finishes a cut-off write first (under the exclusive lock) when one is
    // pending. A folder that is not there, or where no lock file can be
    // had, is read without the lock: nobody can change it either.
    LockStatus lock_shared() override;
    void unlock() override;

    const std::filesystem::path& folder() const { return folder_; }

    // Temporary files are this followed by six letters or digits; a crash
    // may leave one behind, and list_names does not show it.
    static constexpr std::string_view kTemporaryPrefix = ".hypotest-write-";
    // The file whose advisory lock stands for the folder's; never listed.
    static constexpr std::string_view kLockFile = ".hypotest-lock";
    // The renames a write of several files has still to make, while it
    // makes them: a line each, the temporary file, a tab and the file it
    // becomes. Never listed.
    static constexpr std::string_view kPendingFile = ".hypotest-pending";

    // Whether a name is one this class gives its temporary files.
    static bool is_temporary(std::string_view name);

    // For tests of what a crash or a failing device leaves: called before
    // each temporary file is made and before each rename, with how many of
    // that step this object has begun (from 1). It may stop the process,
    // or return an errno with which that step then fails (0: go on).
    enum class Step { MakeTemporary, Rename };
    using StepHook = std::function<int(Step step, int count)>;
    void set_step_hook(StepHook hook) { step_hook_ = std::move(hook); }

  private:
    bool usable(std::string_view name) const;
    // A finished, flushed temporary file holding text, meant to become
    // `name`; nullopt (logged, and failed filled in) when it could not be
    // written.
    std::optional<std::string> write_temporary(std::string_view name, std::string_view text,
                                               WriteFailure* failed);
    bool replaceable(std::string_view name) const;
    static void discard(const std::vector<std::string>& temporaries);
    // Renames the temporary files over their targets; false (failed filled
    // in) when the files keep their old content, or when some could not be
    // renamed yet.
    bool replace_one(const std::string& name, const std::string& temporary,
                     WriteFailure* failed);
    bool replace_set(std::span<const FileText> files, const std::vector<std::string>& temporaries,
                     WriteFailure* failed);
    // rename(2) through the step hook; errno set on failure.
    bool rename_step(const std::string& from, const std::string& to);
    int step(Step kind);
    LockStatus take_lock(int operation);
    bool pending_there() const;
    // Makes the renames a cut-off write left; false when some could not be
    // made (the list is then kept for the next try).
    bool finish_pending();
    void remove_stale_temporaries();

    std::filesystem::path folder_;
    DiagnosticLog& log_;
    mode_t new_file_mode_;  // the permissions of a file that did not exist
    std::chrono::milliseconds lock_wait_;
    int lock_fd_ = -1;
    int lock_depth_ = 0;
    bool lock_shared_ = false;
    bool swept_ = false;  // stale temporary files removed once already
    StepHook step_hook_;
    int temporaries_made_ = 0;
    int renames_made_ = 0;
};

// One rename of a pending list: a temporary file and the file it becomes.
using PendingRename = std::pair<std::string, std::string>;

// The pending list's text: a line each, the temporary file, a tab and its
// target (neither name can hold a tab or a line break).
std::string pending_renames_text(std::span<const PendingRename> renames);

// The renames of a pending list; nullopt for a text that is not one (some
// other program put a file of that name there), which is then not acted on.
std::optional<std::vector<PendingRename>> read_pending_renames(std::string_view text);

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
