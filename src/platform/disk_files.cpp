#include "platform/disk_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <system_error>
#include <thread>

#include "platform/file_mapping.h"

namespace platform {
namespace {

std::string error_text(int error) {
    return std::generic_category().message(error);
}

// Writes all of text to the descriptor; false (errno set) on any failure.
bool write_all(int fd, std::string_view text) {
    while (!text.empty()) {
        ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Reads `size` bytes (what the file said it holds) straight into the text;
// false on a read error. Fewer is no error: the file may have shrunk.
bool read_expected(int fd, std::string& text, std::size_t size) {
    text.resize(size);
    std::size_t filled = 0;
    while (filled < size) {
        ssize_t got = ::read(fd, text.data() + filled, size - filled);
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    text.resize(filled);
    return true;
}

// Reads the descriptor to its end, taking at most kMaxReadBytes; one byte
// more means the input is too large, and reading stops there. The size the
// file states is read into one buffer of that size, without a copy; what a
// pipe or a growing file gives beyond it is appended.
ReadResult read_all(int fd, std::size_t expected = 0) {
    ReadResult result;
    result.status = ReadResult::Status::Read;
    if (!read_expected(fd, result.text, std::min(expected, kMaxReadBytes)))
        return {ReadResult::Status::Unreadable, {}};
    char buffer[1 << 16];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return {ReadResult::Status::Unreadable, {}};
        }
        if (got == 0) return result;
        if (result.text.size() + static_cast<std::size_t>(got) > kMaxReadBytes)
            return {ReadResult::Status::TooLarge, {}};
        result.text.append(buffer, static_cast<std::size_t>(got));
    }
}

// Makes the rename itself durable; a failure here loses nothing already
// written, so it is only logged by the caller.
bool sync_folder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// mkstemp makes its file for the owner alone; the file it becomes should
// read like any other the user saves: a replaced file keeps its own mode, a
// new one gets what the process's umask leaves of rw-rw-rw-.
mode_t mode_for(const std::string& target, mode_t new_file_mode) {
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
        return existing.st_mode & 07777;
    return new_file_mode;
}

// umask can only be read by setting it; done once, when the folder's
// service is made at start-up.
mode_t new_file_mode() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Opens a regular file for reading without blocking on a pipe left in the
// folder and without following a final symbolic link.
int open_regular(const std::filesystem::path& path) {
    return ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
}

ReadResult read_regular(int fd) {
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return {ReadResult::Status::Unreadable, {}};
    if (static_cast<std::uintmax_t>(status.st_size) > kMaxReadBytes)
        return {ReadResult::Status::TooLarge, {}};
    return read_all(fd, static_cast<std::size_t>(status.st_size));
}

}  // namespace

DiskFiles::DiskFiles(std::filesystem::path folder, DiagnosticLog& log,
                     std::chrono::milliseconds lock_wait)
    : folder_(std::move(folder)),
      log_(log),
      new_file_mode_(new_file_mode()),
      lock_wait_(lock_wait) {}

DiskFiles::~DiskFiles() {
    if (lock_fd_ >= 0) ::close(lock_fd_);
}

bool DiskFiles::usable(std::string_view name) const {
    if (auto problem = file_name_problem(name)) {
        log_.write("refused file name '" + std::string(name) + "': " + *problem);
        return false;
    }
    return true;
}

std::optional<std::uintmax_t> DiskFiles::size(std::string_view name) const {
    if (file_name_problem(name)) return std::nullopt;
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(folder_ / std::string(name), error);
    if (error) return std::nullopt;
    return bytes;
}

ReadResult DiskFiles::read(std::string_view name) const {
    if (!usable(name)) return {ReadResult::Status::Unreadable, {}};
    std::filesystem::path path = folder_ / std::string(name);
    int fd = open_regular(path);
    if (fd < 0 && errno == ELOOP) {
        // A link is followed only to a file of this folder, never out of it.
        std::error_code error;
        std::filesystem::path target = std::filesystem::canonical(path, error);
        if (error) return {ReadResult::Status::Absent, {}};
        std::filesystem::path home = std::filesystem::canonical(folder_, error);
        if (error || target.parent_path() != home) {
            log_.write("refused to read '" + std::string(name) + "': a link out of the folder");
            return {ReadResult::Status::Unreadable, {}};
        }
        fd = open_regular(target);
    }
    if (fd < 0) {
        if (errno == ENOENT) return {ReadResult::Status::Absent, {}};
        log_.write("cannot read '" + std::string(name) + "': " + error_text(errno));
        return {ReadResult::Status::Unreadable, {}};
    }
    ReadResult result = read_regular(fd);
    ::close(fd);
    if (!result.read()) log_.write("cannot read '" + std::string(name) + "'");
    return result;
}

int DiskFiles::step(Step kind) {
    int& count = kind == Step::MakeTemporary ? temporaries_made_ : renames_made_;
    ++count;
    return step_hook_ ? step_hook_(kind, count) : 0;
}

bool DiskFiles::rename_step(const std::string& from, const std::string& to) {
    if (int injected = step(Step::Rename)) {
        errno = injected;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

namespace {

// Errors that no other file name would mend: the folder is read-only, full
// or gone.
bool folder_wide(int error) {
    return error == EACCES || error == EPERM || error == EROFS || error == ENOSPC ||
           error == EDQUOT || error == ENOENT || error == ENOTDIR;
}

void describe(WriteFailure* failed, std::string_view name, int error) {
    if (!failed) return;
    failed->file = std::string(name);
    failed->kind = folder_wide(error) ? WriteFailure::Kind::Folder : WriteFailure::Kind::File;
    failed->reason = error_text(error);
}

}  // namespace

std::optional<std::string> DiskFiles::write_temporary(std::string_view name,
                                                      std::string_view text,
                                                      WriteFailure* failed) {
    std::error_code made;
    std::filesystem::create_directories(folder_, made);
    std::string temporary = (folder_ / (std::string(kTemporaryPrefix) + "XXXXXX")).string();
    int fd = -1;
    if (int injected = step(Step::MakeTemporary)) {
        errno = injected;
    } else {
        fd = ::mkstemp(temporary.data());
    }
    if (fd < 0) {
        const int error = errno;
        log_.write("cannot write '" + std::string(name) + "': " + error_text(error));
        describe(failed, name, error);
        return std::nullopt;
    }
    std::string target = (folder_ / std::string(name)).string();
    bool ok = ::fchmod(fd, mode_for(target, new_file_mode_)) == 0 && write_all(fd, text) &&
              ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        log_.write("cannot write '" + std::string(name) + "': " + error_text(error));
        describe(failed, name, error);
        return std::nullopt;
    }
    return temporary;
}

// A rename replaces a file or a link but fails on a folder; that is known
// before the first rename, so it fails the whole write instead of the middle.
bool DiskFiles::replaceable(std::string_view name) const {
    struct stat existing {};
    std::string target = (folder_ / std::string(name)).string();
    if (::lstat(target.c_str(), &existing) != 0 || !S_ISDIR(existing.st_mode)) return true;
    log_.write("cannot write '" + std::string(name) + "': a folder has that name");
    return false;
}

bool DiskFiles::write_text(std::string_view name, std::string_view text) {
    const FileText file{std::string(name), std::string(text)};
    return write_texts(std::span(&file, 1), nullptr);
}

namespace {

bool lock_refused(LockStatus status, std::string_view name, WriteFailure* failed) {
    if (failed) {
        failed->file = std::string(name);
        failed->kind =
            status == LockStatus::Busy ? WriteFailure::Kind::Busy : WriteFailure::Kind::Folder;
        failed->reason = "it cannot be made or locked";
    }
    return false;
}

// A write of several files that could not be finished yet still owns its
// files: a new write of one of them would be undone when it is finished.
bool unfinished_refused(std::string_view name, WriteFailure* failed) {
    if (failed) {
        *failed = {WriteFailure::Kind::Folder, std::string(name),
                   "an earlier save in it could not be finished"};
    }
    return false;
}

std::string pending_list(const std::vector<std::string>& temporaries,
                         std::span<const FileText> files) {
    std::vector<PendingRename> renames;
    for (std::size_t i = 0; i < files.size(); ++i)
        renames.emplace_back(std::filesystem::path(temporaries[i]).filename().string(),
                             files[i].first);
    return pending_renames_text(renames);
}

}  // namespace

bool DiskFiles::write_texts(std::span<const FileText> files, WriteFailure* failed) {
    if (files.empty()) return true;
    for (const auto& [name, text] : files) {
        if (!usable(name) || !replaceable(name)) {
            if (failed) *failed = {WriteFailure::Kind::File, name, {}};
            return false;
        }
    }
    FolderLock lock(*this);
    if (!lock.held()) return lock_refused(lock.status(), files.front().first, failed);
    if (pending_there()) return unfinished_refused(files.front().first, failed);
    std::vector<std::string> temporaries;
    for (const auto& [name, text] : files) {
        std::optional<std::string> temporary = write_temporary(name, text, failed);
        if (!temporary) {
            discard(temporaries);
            return false;
        }
        temporaries.push_back(std::move(*temporary));
    }
    bool written = files.size() == 1 ? replace_one(files.front().first, temporaries.front(), failed)
                                     : replace_set(files, temporaries, failed);
    if (!sync_folder(folder_)) log_.write("cannot flush the folder after writing");
    return written;
}

void DiskFiles::discard(const std::vector<std::string>& temporaries) {
    for (const std::string& temporary : temporaries) ::unlink(temporary.c_str());
}

bool DiskFiles::replace_one(const std::string& name, const std::string& temporary,
                            WriteFailure* failed) {
    if (rename_step(temporary, (folder_ / name).string())) return true;
    const int error = errno;
    log_.write("cannot write '" + name + "': " + error_text(error));
    ::unlink(temporary.c_str());
    describe(failed, name, error);
    return false;
}

// Every new content is on the device. From the moment the list of the
// renames is too, the set is as good as new: a crash later is finished from
// the list; one earlier leaves the old set and temporary files to remove.
bool DiskFiles::replace_set(std::span<const FileText> files,
                            const std::vector<std::string>& temporaries, WriteFailure* failed) {
    const std::string pending = (folder_ / std::string(kPendingFile)).string();
    std::optional<std::string> list =
        write_temporary(kPendingFile, pending_list(temporaries, files), failed);
    if (list && !rename_step(*list, pending)) {
        const int error = errno;
        ::unlink(list->c_str());
        log_.write("cannot write '" + files.front().first + "': " + error_text(error));
        describe(failed, files.front().first, error);
        list.reset();
    }
    if (!list) {
        // The list is this class's own file: the user knows the first file.
        if (failed) failed->file = files.front().first;
        discard(temporaries);
        return false;
    }
    if (!sync_folder(folder_)) log_.write("cannot flush the folder after writing");
    std::optional<std::string> not_replaced;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (rename_step(temporaries[i], (folder_ / files[i].first).string())) continue;
        const int error = errno;
        log_.write("cannot write '" + files[i].first + "': " + error_text(error));
        if (!not_replaced) {
            not_replaced = files[i].first;
            describe(failed, files[i].first, error);
        }
    }
    if (not_replaced) {
        // Some files are new already: the rest stay listed, and the next
        // taker of the lock makes them rather than leave a mix.
        log_.write("the write of '" + files.front().first +
                   "' and the files with it is left to finish under the folder's lock");
        return false;
    }
    if (!sync_folder(folder_)) log_.write("cannot flush the folder after writing");
    ::unlink(pending.c_str());
    return true;
}

CreateStatus DiskFiles::create_text(std::string_view name, std::string_view text,
                                    WriteFailure* failed) {
    if (!usable(name)) {
        if (failed) *failed = {WriteFailure::Kind::File, std::string(name), {}};
        return CreateStatus::Failed;
    }
    FolderLock lock(*this);
    if (!lock.held() || pending_there()) {
        if (lock.held()) {
            unfinished_refused(name, failed);
        } else {
            lock_refused(lock.status(), name, failed);
        }
        return CreateStatus::Failed;
    }
    std::optional<std::string> temporary = write_temporary(name, text, failed);
    if (!temporary) return CreateStatus::Failed;
    std::string target = (folder_ / std::string(name)).string();
    // Both forms fail when the name is taken, so no other writer's file is
    // ever replaced; a link serves file systems without RENAME_NOREPLACE.
    int made = -1;
    if (int injected = step(Step::Rename)) {
        errno = injected;
    } else {
        made = ::renameat2(AT_FDCWD, temporary->c_str(), AT_FDCWD, target.c_str(),
                           RENAME_NOREPLACE);
    }
    int error = made == 0 ? 0 : errno;
    bool linked = false;
    if (made != 0 && (error == EINVAL || error == ENOSYS)) {
        made = ::link(temporary->c_str(), target.c_str());
        error = made == 0 ? 0 : errno;
        linked = true;
    }
    // After a rename the temporary name is gone; after a link or a refusal
    // it is still there.
    if (made != 0 || linked) ::unlink(temporary->c_str());
    if (made != 0) {
        if (error == EEXIST) return CreateStatus::Taken;
        log_.write("cannot write '" + std::string(name) + "': " + error_text(error));
        describe(failed, name, error);
        return CreateStatus::Failed;
    }
    if (!sync_folder(folder_)) log_.write("cannot flush the folder after writing");
    return CreateStatus::Created;
}

bool DiskFiles::is_temporary(std::string_view name) {
    if (!name.starts_with(kTemporaryPrefix)) return false;
    std::string_view rest = name.substr(kTemporaryPrefix.size());
    return rest.size() == 6 && std::all_of(rest.begin(), rest.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}

std::vector<std::string> DiskFiles::list_names() const {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        std::string name = entry.path().filename().string();
        if (entry.is_regular_file(error) && !is_temporary(name) && name != kLockFile &&
            name != kPendingFile)
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

LockStatus DiskFiles::take_lock(int operation) {
    std::string path = (folder_ / std::string(kLockFile)).string();
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, new_file_mode_);
    if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        log_.write("cannot lock the data folder: " + error_text(errno));
        return LockStatus::Failed;
    }
    const auto deadline = std::chrono::steady_clock::now() + lock_wait_;
    while (::flock(fd, operation | LOCK_NB) != 0) {
        bool waiting = errno == EWOULDBLOCK || errno == EINTR;
        if (!waiting || std::chrono::steady_clock::now() >= deadline) {
            log_.write(waiting ? std::string("the data folder stayed locked by another process")
                               : "cannot lock the data folder: " + error_text(errno));
            ::close(fd);
            return waiting ? LockStatus::Busy : LockStatus::Failed;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    lock_fd_ = fd;
    lock_depth_ = 1;
    lock_shared_ = operation == LOCK_SH;
    return LockStatus::Held;
}

LockStatus DiskFiles::lock() {
    if (lock_depth_ > 0) {
        // flock would let the shared lock go before taking the other: a
        // change must not start in the middle of a read.
        if (lock_shared_) {
            log_.write("cannot change the data folder while reading it");
            return LockStatus::Failed;
        }
        ++lock_depth_;
        return LockStatus::Held;
    }
    std::error_code made;
    std::filesystem::create_directories(folder_, made);
    LockStatus status = take_lock(LOCK_EX);
    if (status != LockStatus::Held) return status;
    // A list that could not be finished names temporary files still needed.
    if (finish_pending() && !swept_) {
        remove_stale_temporaries();
        swept_ = true;
    }
    return LockStatus::Held;
}

LockStatus DiskFiles::lock_shared() {
    if (lock_depth_ > 0) {
        ++lock_depth_;
        return LockStatus::Held;
    }
    for (int attempt = 0;; ++attempt) {
        std::error_code error;
        LockStatus status =
            std::filesystem::is_directory(folder_, error) ? take_lock(LOCK_SH) : LockStatus::Failed;
        if (status == LockStatus::Failed) {
            lock_depth_ = 1;
            lock_shared_ = true;
            return LockStatus::Held;
        }
        if (status != LockStatus::Held) return status;
        if (attempt > 0 || !pending_there()) return status;
        unlock();
        status = lock();
        if (status != LockStatus::Held) return status;
        unlock();
    }
}

void DiskFiles::unlock() {
    if (lock_depth_ == 0 || --lock_depth_ > 0) return;
    if (lock_fd_ >= 0) {
        ::flock(lock_fd_, LOCK_UN);
        ::close(lock_fd_);
    }
    lock_fd_ = -1;
    lock_shared_ = false;
}

bool DiskFiles::pending_there() const {
    struct stat status {};
    return ::lstat((folder_ / std::string(kPendingFile)).c_str(), &status) == 0;
}

std::string pending_renames_text(std::span<const PendingRename> renames) {
    std::string text;
    for (const auto& [temporary, target] : renames) {
        text += temporary;
        text += '\t';
        text += target;
        text += '\n';
    }
    return text;
}

std::optional<std::vector<PendingRename>> read_pending_renames(std::string_view text) {
    std::vector<PendingRename> renames;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        if (end == std::string_view::npos) return std::nullopt;
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) return std::nullopt;
        std::string_view temporary = line.substr(0, tab), target = line.substr(tab + 1);
        if (!DiskFiles::is_temporary(temporary) || file_name_problem(target)) return std::nullopt;
        renames.emplace_back(temporary, target);
    }
    return renames;
}

bool DiskFiles::finish_pending() {
    const std::filesystem::path path = folder_ / std::string(kPendingFile);
    int fd = open_regular(path);
    if (fd < 0) {
        if (errno == ENOENT) return true;
        log_.write("cannot read the pending renames: " + error_text(errno));
        return false;
    }
    ReadResult list = read_regular(fd);
    ::close(fd);
    auto renames = list.read() ? read_pending_renames(list.text) : std::nullopt;
    if (!renames) {
        log_.write("removed a list of pending renames that does not read");
        ::unlink(path.c_str());
        return true;
    }
    bool finished = true;
    for (const auto& [temporary, target] : *renames) {
        const std::string from = (folder_ / temporary).string();
        struct stat status {};
        // A temporary file that is gone was renamed before the cut.
        if (::lstat(from.c_str(), &status) != 0) continue;
        if (!rename_step(from, (folder_ / target).string())) {
            log_.write("cannot finish writing '" + target + "': " + error_text(errno));
            finished = false;
        }
    }
    if (!sync_folder(folder_)) log_.write("cannot flush the folder after writing");
    if (!finished) return false;
    log_.write("finished a write of " + std::to_string(renames->size()) +
               " files that was cut off");
    ::unlink(path.c_str());
    if (!sync_folder(folder_)) log_.write("cannot flush the folder after writing");
    return true;
}

// Only the holder of the exclusive lock writes, so every temporary file it
// finds was left by a writer that is gone.
void DiskFiles::remove_stale_temporaries() {
    std::error_code error;
    int removed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        const std::string name = entry.path().filename().string();
        if (is_temporary(name) && entry.is_regular_file(error) &&
            ::unlink(entry.path().c_str()) == 0)
            ++removed;
    }
    if (removed > 0)
        log_.write("removed " + std::to_string(removed) + " temporary files of interrupted writes");
}

namespace {

// An outside file opened for reading, with the size a regular file states
// (none for a pipe or a device). Status Read when it may be read.
struct OpenedOutside {
    ReadResult::Status status = ReadResult::Status::Read;
    int fd = -1;
    std::optional<std::size_t> size;
};

OpenedOutside refused(ReadResult::Status status) {
    return {status, -1, std::nullopt};
}

OpenedOutside open_outside(const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return refused(errno == ENOENT ? ReadResult::Status::Absent
                                       : ReadResult::Status::Unreadable);
    struct stat status {};
    if (::fstat(fd, &status) != 0 || S_ISDIR(status.st_mode)) {
        ::close(fd);
        return refused(ReadResult::Status::Unreadable);
    }
    // Only a regular file's size says how much it holds.
    if (!S_ISREG(status.st_mode)) return {ReadResult::Status::Read, fd, std::nullopt};
    if (static_cast<std::uintmax_t>(status.st_size) > kMaxReadBytes) {
        ::close(fd);
        return refused(ReadResult::Status::TooLarge);
    }
    return {ReadResult::Status::Read, fd, static_cast<std::size_t>(status.st_size)};
}

}  // namespace

ReadResult read_outside_file(const std::filesystem::path& path) {
    OpenedOutside file = open_outside(path);
    if (file.status != ReadResult::Status::Read) return {file.status, {}};
    ReadResult result = read_all(file.fd, file.size.value_or(0));
    ::close(file.fd);
    return result;
}

OutsideText read_outside_text(const std::filesystem::path& path) {
    OpenedOutside file = open_outside(path);
    if (file.status != ReadResult::Status::Read) return {file.status, {}};
    if (file.size && *file.size >= kMapFromBytes) {
        // The mapping keeps the file open from here on.
        if (auto mapping = FileMapping::map(file.fd, *file.size, path))
            return {ReadResult::Status::Read, SharedText(std::move(mapping))};
    }
    ReadResult result = read_all(file.fd, file.size.value_or(0));
    ::close(file.fd);
    return {result.status, SharedText(std::move(result.text))};
}

}  // namespace platform
