#include "platform/file_mapping.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/disk_files.h"
#include "support/temp_folder.h"
#include "workbench/parsed_sets.h"

namespace {

using Status = platform::ReadResult::Status;
using testing_support::TempFolder;

// What of the mapping that starts at `start` is in this process's memory,
// as the kernel counts it.
std::size_t resident_bytes(const void* start) {
    std::ifstream smaps("/proc/self/smaps");
    std::ostringstream wanted;
    // In smaps a mapping opens with a line that starts with its address range in hex, and its Rss
    // line follows further down. So start must be the first byte of a mapping; an address inside
    // one matches no line.
    wanted << std::hex << reinterpret_cast<std::uintptr_t>(start) << '-';
    bool inside = false;
    for (std::string line; std::getline(smaps, line);) {
        if (!inside) {
            inside = line.starts_with(wanted.str());
        } else if (line.starts_with("Rss:")) {
            // The figure is in kB. stoull skips the blanks before it and stops at the unit.
            return std::stoull(line.substr(4)) * 1024;
        }
    }
    ADD_FAILURE() << "no mapping at " << wanted.str();
    return 0;
}

std::string numbers_text(std::size_t bytes) {
    std::string text;
    // The values run from 0.25 to 999.25 and then repeat. The text ends after a whole number and a
    // space, so it can be a few bytes longer than asked.
    for (int i = 0; text.size() < bytes; ++i) text += std::to_string(i % 1000) + ".25 ";
    return text;
}

TEST(OutsideText, MapsLargeRegularFilesAndReadsEverythingElse) {
    TempFolder folder;
    folder.write("small.txt", "1 2 3");
    const std::string large = numbers_text(platform::kMapFromBytes);
    folder.write("large.txt", large);

    const platform::OutsideText small = platform::read_outside_text(folder.path() / "small.txt");
    EXPECT_EQ(small.status, Status::Read);
    EXPECT_EQ(small.text.mapping(), nullptr);
    EXPECT_EQ(small.text, "1 2 3");

    const platform::OutsideText mapped = platform::read_outside_text(folder.path() / "large.txt");
    EXPECT_EQ(mapped.status, Status::Read);
    ASSERT_NE(mapped.text.mapping(), nullptr);
    EXPECT_TRUE(mapped.text.view() == large);
    EXPECT_EQ(mapped.text.str(), large);  // a copy on request, the same bytes

    EXPECT_EQ(platform::read_outside_text("/dev/null").status, Status::Read);
    EXPECT_EQ(platform::read_outside_text("/dev/zero").status, Status::TooLarge);
    EXPECT_EQ(platform::read_outside_text("/").status, Status::Unreadable);
    EXPECT_EQ(platform::read_outside_text(folder.path() / "none").status, Status::Absent);
    // Refused from its size, before a byte is mapped.
    std::filesystem::path huge = folder.path() / "huge.txt";
    std::ofstream(huge).close();
    std::filesystem::resize_file(huge, platform::kMaxReadBytes + 1);
    EXPECT_EQ(platform::read_outside_text(huge).status, Status::TooLarge);
}

TEST(OutsideText, PagesGivenBackLeaveMemoryAndStayReadable) {
    TempFolder folder;
    const std::string text = numbers_text(3 * platform::kMapFromBytes);
    folder.write("v.txt", text);
    const platform::SharedText mapped = platform::read_outside_text(folder.path() / "v.txt").text;
    ASSERT_NE(mapped.mapping(), nullptr);
    ASSERT_TRUE(mapped.view() == text);
    // The comparison above has touched the pages. Without it little might be resident, and the
    // drop after give_back would prove nothing.
    EXPECT_GE(resident_bytes(mapped.view().data()), text.size() / 2);
    mapped.give_back(mapped.view());
    EXPECT_LT(resident_bytes(mapped.view().data()), std::size_t{64} << 10);
    EXPECT_TRUE(mapped.view() == text);
}

TEST(OutsideText, AMappedFileWrittenOrResizedCountsAsChangedAReplacedOneDoesNot) {
    TempFolder folder;
    const std::string text = numbers_text(platform::kMapFromBytes);
    const std::filesystem::path path = folder.path() / "v.txt";
    folder.write("v.txt", text);
    {
        const platform::SharedText mapped = platform::read_outside_text(path).text;
        ASSERT_NE(mapped.mapping(), nullptr);
        EXPECT_FALSE(mapped.mapping()->changed());
        folder.write("new.txt", "9 9 9");
        std::filesystem::rename(folder.path() / "new.txt", path);
        EXPECT_FALSE(mapped.mapping()->changed());
        EXPECT_TRUE(mapped.view() == text);  // the mapped file itself is untouched
    }
    folder.write("v.txt", text);
    const platform::SharedText mapped = platform::read_outside_text(path).text;
    ASSERT_NE(mapped.mapping(), nullptr);
    // The temporary stream closes at the end of this statement, so the added bytes are in the file
    // before changed() looks.
    std::ofstream(path, std::ios::app) << " 1";
    EXPECT_TRUE(mapped.mapping()->changed());
}

// Waits until a change made now gets a later change time than `path` has:
// time stamps move in ticks of the kernel's clock, and a write within the
// tick of the last one would leave them as they were.
void wait_past_change_time(const std::filesystem::path& path) {
    struct stat file {};
    ASSERT_EQ(::stat(path.c_str(), &file), 0);
    const std::filesystem::path probe = path.string() + ".probe";
    for (;;) {
        std::ofstream(probe) << 'x';
        struct stat now {};
        ASSERT_EQ(::stat(probe.c_str(), &now), 0);
        if (now.st_ctim.tv_sec > file.st_ctim.tv_sec ||
            (now.st_ctim.tv_sec == file.st_ctim.tv_sec && now.st_ctim.tv_nsec > file.st_ctim.tv_nsec))
            break;
    }
    std::filesystem::remove(probe);
}

// Overwrites the file's first bytes in place: the same size, other digits.
void rewrite_in_place(const std::filesystem::path& path) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(0);
    file << "999";
}

// A write in place that keeps the size is caught by its modification time,
// and one whose modification time is put back afterwards (as `touch -r`
// does) by its change time; reading alone changes nothing.
TEST(OutsideText, ARewriteInPlaceCountsAsChangedWhateverItsTimeStamps) {
    struct Case {
        std::string what;
        std::function<void(const std::filesystem::path&)> touch;
        bool changed;
    };
    const std::vector<Case> cases = {
        {"only read", [](const auto& path) { (void)platform::read_outside_file(path); }, false},
        {"the same length written in place", rewrite_in_place, true},
        {"written in place, its modification time put back",
         [](const auto& path) {
             struct stat before {};
             ASSERT_EQ(::stat(path.c_str(), &before), 0);
             rewrite_in_place(path);
             const std::array<timespec, 2> times = {before.st_atim, before.st_mtim};
             ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times.data(), 0), 0);
             struct stat after {};
             ASSERT_EQ(::stat(path.c_str(), &after), 0);
             ASSERT_EQ(after.st_size, before.st_size);
             ASSERT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
         },
         true},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const std::filesystem::path path = folder.path() / "v.txt";
        folder.write("v.txt", numbers_text(platform::kMapFromBytes));
        const platform::SharedText mapped = platform::read_outside_text(path).text;
        ASSERT_NE(mapped.mapping(), nullptr);
        wait_past_change_time(path);
        c.touch(path);
        EXPECT_EQ(mapped.mapping()->changed(), c.changed) << c.what;
    }
}

// Parsing a values file keeps its numbers, not its text: the pages parsed
// are given back as the parse goes.
TEST(OutsideText, AParsedValuesFileIsNotKeptInMemory) {
    TempFolder folder;
    const std::string text = numbers_text(std::size_t{24} << 20);
    folder.write("v.txt", text);
    const platform::SharedText mapped = platform::read_outside_text(folder.path() / "v.txt").text;
    ASSERT_NE(mapped.mapping(), nullptr);
    workbench::ParsedSets sets;
    const workbench::ParsedSet& set = sets.of(mapped);
    EXPECT_EQ(set.values(), workbench::scan_number_list(text).values);
    // Of about 24 MiB of text less than 4 MiB may stay resident. The values are compared first, so
    // the parse is over by the time memory is measured.
    EXPECT_LT(resident_bytes(mapped.view().data()), std::size_t{4} << 20);
}

}  // namespace
