#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/sheet.h"

namespace platform {

// Longest file name, in bytes, that every file system the app meets holds.
inline constexpr std::size_t kMaxFileNameBytes = 255;

// Largest file a reader takes in (1 GiB), far above any real data set (ten
// million numbers of seventeen digits fill about 240 MB); anything longer is
// refused whole rather than read until memory runs out.
inline constexpr std::size_t kMaxReadBytes = std::size_t{1} << 30;

// Largest saved-names list (16 MiB): its options cost about 34 bytes of
// memory per byte of the file, so it keeps a lower bound than data sets.
inline constexpr std::size_t kMaxNamesListBytes = std::size_t{16} << 20;

// Why a file name cannot stand for a file directly inside the data folder:
// empty, "." or "..", a path separator ('/' or '\'), a NUL or other control
// character, or longer than kMaxFileNameBytes. nullopt for a usable name.
std::optional<std::string> file_name_problem(std::string_view name);

// What reading a file gave: its whole text, or why there is none.
struct ReadResult {
    enum class Status {
        Read,
        Absent,      // no such file
        Unreadable,  // there, but not a readable regular file in the folder
        TooLarge,    // longer than kMaxReadBytes
    };
    Status status = Status::Absent;
    std::string text;

    bool read() const { return status == Status::Read; }
};

// What a no-replace creation gave.
enum class CreateStatus { Created, Taken, Failed };

// What taking the folder's lock gave: Busy when another holder kept it past
// the wait, Failed when there is no folder to lock (it cannot be made).
enum class LockStatus { Held, Busy, Failed };

// Why a write failed: one file could not be written (a folder stands in its
// place, say), nothing at all can be written in the folder (read-only, full,
// not there and not to be made), or another process kept the folder's lock
// past the wait.
struct WriteFailure {
    enum class Kind { File, Folder, Busy };
    Kind kind = Kind::File;
    std::string file;    // the file that was being written
    std::string reason;  // what the system said, for a Folder failure
};

// A file name and the whole text it is to hold.
using FileText = std::pair<std::string, std::string>;

// Whole UTF-8 text files by name in the app's data folder. Names are plain
// file names; one that file_name_problem refuses is neither read nor written.
class Files {
  public:
    virtual ~Files() = default;

    // The whole content, or why it cannot be had (a refused name is
    // Unreadable).
    virtual ReadResult read(std::string_view name) const = 0;

    // The file's length in bytes, so that a reader can weigh it before
    // reading it; nullopt when that cannot be told without reading it.
    virtual std::optional<std::uintmax_t> size(std::string_view) const { return std::nullopt; }

    // The whole content; nullopt when the file does not exist, cannot be read
    // or its name is refused.
    std::optional<std::string> read_text(std::string_view name) const {
        ReadResult result = read(name);
        if (!result.read()) return std::nullopt;
        return std::move(result.text);
    }

    // Replaces the whole file, without byte-order mark and without adding a
    // line break. The replacement is atomic: on failure (false) the file
    // keeps its old content, or stays absent, whole.
    virtual bool write_text(std::string_view name, std::string_view text) = 0;

    // Replaces several files together: a reader under the shared lock, and
    // anyone after a crash, finds either every old file or every new one.
    // On failure, failed (when given) says why.
    virtual bool write_texts(std::span<const FileText> files, WriteFailure* failed) = 0;

    // Makes a file that must not exist yet; Taken when the name is in use,
    // whatever another writer made it from, and then nothing is changed.
    // On Failed, failed (when given) says why.
    virtual CreateStatus create_text(std::string_view name, std::string_view text,
                                     WriteFailure* failed) = 0;

    // The names of the files in the folder, sorted.
    virtual std::vector<std::string> list_names() const = 0;

    // The folder's advisory lock, shared by every process that changes the
    // folder: a read-modify-write of the folder's files holds it. Taking it
    // waits a bounded time. The lock nests within one Files object: only the
    // outermost release lets it go; unlock only after a Held.
    virtual LockStatus lock() = 0;
    // The same lock taken for reading several files as one set: other
    // readers may hold it too, no change of the folder can. Nests inside
    // lock(); lock() inside it fails.
    virtual LockStatus lock_shared() { return lock(); }
    virtual void unlock() = 0;

    // The sheet in its comma-separated form, written as write_text does.
    bool write_sheet(std::string_view name, const Sheet& sheet) {
        return write_text(name, sheet.to_csv());
    }
};

enum class LockMode { Exclusive, Shared };

// Holds the folder's lock for a scope.
class FolderLock {
  public:
    explicit FolderLock(Files& files, LockMode mode = LockMode::Exclusive)
        : files_(files), status_(mode == LockMode::Shared ? files.lock_shared() : files.lock()) {}
    ~FolderLock() {
        if (held()) files_.unlock();
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return status_ == LockStatus::Held; }
    LockStatus status() const { return status_; }

  private:
    Files& files_;
    LockStatus status_;
};

}  // namespace platform
