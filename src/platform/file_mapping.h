#pragma once

#include <cstddef>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string_view>

namespace platform {

// A regular file's contents mapped read-only into memory. A values file of
// millions of numbers is parsed straight from the file's cached pages, and
// the pages already parsed are given back as the parse goes, so the process
// never holds the whole text beside its numbers; whatever reads the text
// again has it brought back from the file.
class FileMapping {
  public:
    // The open file `fd` of `size` bytes (more than zero), which the mapping
    // keeps open; nullptr when it cannot be mapped (`fd` is then still the
    // caller's, who reads it instead).
    static std::shared_ptr<const FileMapping> map(int fd, std::size_t size,
                                                  std::filesystem::path path);
    ~FileMapping();
    FileMapping(const FileMapping&) = delete;
    FileMapping& operator=(const FileMapping&) = delete;

    std::string_view text() const { return {data_, size_}; }
    // The memory of the whole pages inside `part` (a part of text()) is
    // given back; their bytes stay readable.
    void give_back(std::string_view part) const;
    // Whether the mapped file was resized or written since it was mapped,
    // so that its text may no longer be what was parsed. The change time
    // counts too: a write whose modification time was put back still moves
    // it, and nothing can set it back. A file replaced under its name
    // leaves the mapped one intact (its change time moves then with its
    // count of names, which tells the two apart).
    bool changed() const;
    const std::filesystem::path& path() const { return path_; }

  private:
    struct Identity {
        unsigned long long size = 0;
        std::timespec modified{};
        std::timespec status_changed{};
        unsigned long long links = 0;
        // Whether the file still holds what it held when `then` was taken.
        bool same_text_as(const Identity& then) const;
    };
    FileMapping(int fd, const char* data, std::size_t size, std::filesystem::path path,
                Identity identity);
    static bool identify(int fd, Identity& identity);

    int fd_;
    const char* data_;
    std::size_t size_;
    std::filesystem::path path_;
    Identity identity_;
};

}  // namespace platform
