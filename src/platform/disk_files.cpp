#include "platform/disk_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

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

}  // namespace

DiskFiles::DiskFiles(std::filesystem::path folder, DiagnosticLog& log)
    : folder_(std::move(folder)), log_(log), new_file_mode_(new_file_mode()) {}

bool DiskFiles::usable(std::string_view name) const {
    if (auto problem = file_name_problem(name)) {
        log_.write("refused file name '" + std::string(name) + "': " + *problem);
        return false;
    }
    return true;
}

std::optional<std::string> DiskFiles::read_text(std::string_view name) const {
    if (!usable(name)) return std::nullopt;
    std::filesystem::path path = folder_ / std::string(name);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return content.str();
}

bool DiskFiles::write_text(std::string_view name, std::string_view text) {
    if (!usable(name)) return false;
    std::error_code made;
    std::filesystem::create_directories(folder_, made);
    std::string temporary = (folder_ / (std::string(kTemporaryPrefix) + "XXXXXX")).string();
    int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        log_.write("cannot write '" + std::string(name) + "': " + error_text(errno));
        return false;
    }
    std::string target = (folder_ / std::string(name)).string();
    bool ok = ::fchmod(fd, mode_for(target, new_file_mode_)) == 0 && write_all(fd, text) &&
              ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        log_.write("cannot write '" + std::string(name) + "': " + error_text(error));
        return false;
    }
    if (!sync_folder(folder_))
        log_.write("cannot flush the folder after writing '" + std::string(name) + "'");
    return true;
}

std::vector<std::string> DiskFiles::list_names() const {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        std::string name = entry.path().filename().string();
        if (entry.is_regular_file(error) && !name.starts_with(kTemporaryPrefix))
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace platform
