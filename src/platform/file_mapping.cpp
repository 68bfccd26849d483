/*
 * Maps an open file into memory and tells later whether its text may have changed. map() records
 * the file's size, times and link count in an Identity; changed() takes a fresh one from the same
 * descriptor and compares. The object owns mapping and descriptor until its destructor, while
 * give_back() lets pages go early.
 */
#include "platform/file_mapping.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <utility>

namespace platform {
namespace {

std::size_t page_size() {
    static const std::size_t size = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    return size;
}

}  // namespace

namespace {

bool same_time(const std::timespec& a, const std::timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

}  // namespace

// With size and modification time equal, a moved change time counts as a write only if the link
// count stayed: a rename over the file takes links from 1 to 0 and still passes.
bool FileMapping::Identity::same_text_as(const Identity& then) const {
    return size == then.size && same_time(modified, then.modified) &&
           (links != then.links || same_time(status_changed, then.status_changed));
}

bool FileMapping::identify(int fd, Identity& identity) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) return false;
    identity.size = static_cast<unsigned long long>(status.st_size);
    identity.modified = status.st_mtim;
    identity.status_changed = status.st_ctim;
    identity.links = static_cast<unsigned long long>(status.st_nlink);
    return true;
}

std::shared_ptr<const FileMapping> FileMapping::map(int fd, std::size_t size,
                                                    std::filesystem::path path) {
    Identity identity;
    // mmap refuses a length of zero, and touching pages past the file's end raises SIGBUS, so size
    // must match what fstat says now.
    if (size == 0 || !identify(fd, identity) || identity.size != size) return nullptr;
    void* data = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (data == MAP_FAILED) return nullptr;
    // Read front to back once; the kernel may read ahead further.
    ::madvise(data, size, MADV_SEQUENTIAL);
    return std::shared_ptr<const FileMapping>(
        new FileMapping(fd, static_cast<const char*>(data), size, std::move(path), identity));
}

FileMapping::FileMapping(int fd, const char* data, std::size_t size, std::filesystem::path path,
                         Identity identity)
    : fd_(fd), data_(data), size_(size), path_(std::move(path)), identity_(identity) {}

FileMapping::~FileMapping() {
    ::munmap(const_cast<char*>(data_), size_);
    ::close(fd_);
}

void FileMapping::give_back(std::string_view part) const {
    const auto begin = reinterpret_cast<std::uintptr_t>(part.data());
    const auto base = reinterpret_cast<std::uintptr_t>(data_);
    if (part.empty() || begin < base || begin + part.size() > base + size_) return;
    const std::uintptr_t page = page_size();
    // Rounded inward to whole pages: with 4096-byte pages, a part from offset 100 to 10000 gives
    // 4096 to 8192; a part shorter than a page gives nothing.
    const std::uintptr_t first = (begin + page - 1) / page * page;
    const std::uintptr_t last = (begin + part.size()) / page * page;
    // A private mapping never written holds only the file's own pages:
    // dropping them loses nothing, a later read faults them in again.
    if (last > first) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}

bool FileMapping::changed() const {
    Identity now;
    // A failed fstat counts as changed.
    return !identify(fd_, now) || !now.same_text_as(identity_);
}

}  // namespace platform
