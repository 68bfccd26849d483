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

std::optional<std::string> DiskFiles::write_temporary(std::string_view name,
                                                      std::string_view text) {
    std::error_code made;
    std::filesystem::create_directories(folder_, made);
    std::string temporary = (folder_ / (std::string(kTemporaryPrefix) + "XXXXXX")).string();
    int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        log_.write("cannot write '" + std::string(name) + "': " + error_text(errno));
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

bool DiskFiles::write_texts(std::span<const FileText> files, std::string* failed) {
    auto fail = [failed](const std::string& name) {
        if (failed) *failed = name;
        return false;
    };
    for (const auto& [name, text] : files) {
        if (!usable(name) || !replaceable(name)) return fail(name);
    }
    std::vector<std::string> temporaries;
    auto discard = [&temporaries](std::size_t from) {
        for (std::size_t i = from; i < temporaries.size(); ++i) ::unlink(temporaries[i].c_str());
    };
    for (const auto& [name, text] : files) {
        std::optional<std::string> temporary = write_temporary(name, text);
        if (!temporary) {
            discard(0);
            return fail(name);
        }
        temporaries.push_back(std::move(*temporary));
    }
    // Every new content is on the device now. A crash during the renames
    // below can still leave the first files new and the rest old; callers
    // order the files so that the one that makes the others reachable (a
    // save's data-set file, then the names list) comes last.
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::string target = (folder_ / files[i].first).string();
        if (::rename(temporaries[i].c_str(), target.c_str()) != 0) {
            log_.write("cannot write '" + files[i].first + "': " + error_text(errno));
            discard(i);
            return fail(files[i].first);
        }
    }
    if (!sync_folder(folder_)) log_.write("cannot flush the folder after writing");
    return true;
}

CreateStatus DiskFiles::create_text(std::string_view name, std::string_view text) {
    if (!usable(name)) return CreateStatus::Failed;
    std::optional<std::string> temporary = write_temporary(name, text);
    if (!temporary) return CreateStatus::Failed;
    std::string target = (folder_ / std::string(name)).string();
    // Both forms fail when the name is taken, so no other writer's file is
    // ever replaced; a link serves file systems without RENAME_NOREPLACE.
    int made =
        ::renameat2(AT_FDCWD, temporary->c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE);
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
        return CreateStatus::Failed;
    }
    if (!sync_folder(folder_)) log_.write("cannot flush the folder after writing");
    return CreateStatus::Created;
}

std::vector<std::string> DiskFiles::list_names() const {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        std::string name = entry.path().filename().string();
        if (entry.is_regular_file(error) && !name.starts_with(kTemporaryPrefix) &&
            name != kLockFile)
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

LockStatus DiskFiles::lock() {
    if (lock_depth_ > 0) {
        ++lock_depth_;
        return LockStatus::Held;
    }
    std::error_code made;
    std::filesystem::create_directories(folder_, made);
    std::string path = (folder_ / std::string(kLockFile)).string();
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, new_file_mode_);
    if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        log_.write("cannot lock the data folder: " + error_text(errno));
        return LockStatus::Failed;
    }
    const auto deadline = std::chrono::steady_clock::now() + lock_wait_;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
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
    return LockStatus::Held;
}

void DiskFiles::unlock() {
    if (lock_depth_ == 0 || --lock_depth_ > 0) return;
    ::flock(lock_fd_, LOCK_UN);
    ::close(lock_fd_);
    lock_fd_ = -1;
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
