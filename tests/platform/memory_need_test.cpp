/*
 * Checks that work needing more memory than is free gets refused, with a message naming the file,
 * its size, the need and what is free. The rule and its wording are tested first, then two users
 * of it: a kod opening a saved set and a command-line run with values files. The kod gets the free
 * figure from a MemorySystem field, the command line from an environment variable. That variable
 * belongs to the whole process, so tests set it only through FreeMemory, which clears it when its
 * scope ends.
 */
#include "platform/memory_need.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli_app.h"
#include "platform/memory_services.h"
#include "support/temp_folder.h"
#include "workbench/kod.h"
#include "workbench/number_list.h"

namespace {

TEST(MemoryNeed, ByteCountsReadAsAReaderReadsThem) {
    // KiB and larger units show one decimal below ten and none from ten on. Rounding can move a
    // count to the next unit: 1024 * 1024 - 1 is 1023.999 KiB, which would round to 1024 KiB, so
    // it reads 1.0 MiB.
    const std::vector<std::pair<std::uint64_t, const char*>> cases = {
        {0, "0 bytes"},
        {1, "1 byte"},
        {1023, "1023 bytes"},
        {1024, "1.0 KiB"},
        {1536, "1.5 KiB"},
        {10 * 1024, "10 KiB"},
        {1024 * 1024 - 1, "1.0 MiB"},
        {std::uint64_t{33} << 30, "33 GiB"},
        {~std::uint64_t{0}, "16 EiB"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(platform::byte_count_text(bytes), text);
}

// Sets the device's free memory for the command line for one scope.
class FreeMemory {
  public:
    explicit FreeMemory(std::uint64_t bytes) {
        ::setenv(platform::kAvailableMemoryVariable, std::to_string(bytes).c_str(), 1);
    }
    // The variable is removed, not put back to an earlier value, so two of these must not overlap.
    ~FreeMemory() { ::unsetenv(platform::kAvailableMemoryVariable); }
    // A copy would clear the variable when it died, while the first object still relied on it.
    FreeMemory(const FreeMemory&) = delete;
    FreeMemory& operator=(const FreeMemory&) = delete;
};

TEST(MemoryNeed, TheDeviceSaysWhatIsFreeAndATestMaySayOtherwise) {
    {
        FreeMemory free(12345);
        EXPECT_EQ(platform::device_available_memory(), 12345u);
    }
    // The kernel's own figure on this machine.
    EXPECT_GT(platform::device_available_memory().value_or(0), 0u);

    platform::MemorySystem system;
    EXPECT_EQ(platform::memory_refusal(system, "f", 1, std::uint64_t{1} << 60), std::nullopt)
        << "a device that does not say refuses nothing";
    system.memory_available = 100;
    // A need equal to what is free is allowed: 100 of 100 passes, 101 does not.
    EXPECT_EQ(platform::memory_refusal(system, "f", 10, 100), std::nullopt);
    EXPECT_EQ(platform::memory_refusal(system, "f", 10, 101),
              "'f' (10 bytes) would need about 101 bytes of memory, more than the 100 bytes free");
}

// Data-set files, whose reads are counted.
class CountedFiles : public platform::MemoryFiles {
  public:
    platform::ReadResult read(std::string_view name) const override {
        ++reads[std::string(name)];
        return MemoryFiles::read(name);
    }
    // Mutable because read() is const; looking up a name that was not read gives 0.
    mutable std::map<std::string, int> reads;
};

struct OpenCase {
    const char* what;
    std::string file;
    std::optional<std::uint64_t> free;
    std::size_t rows;
    int reads;
    std::string refusal;
};

// A saved set costs a row of the screen for each pair of pieces, about
// 1.5 KiB, however short its text: a file of separators only is weighed
// from its size before it is read, and from its rows before they are made.
TEST(MemoryNeed, ASavedSetIsOpenedOnlyWhenTheDeviceHasTheMemoryForItsRows) {
    // A text of n separators has n + 1 pieces, so 4096 of them make 2048 pairs with one piece left
    // over. 512 KiB give 262,144 rows, which at about 1.5 KiB each come to the 387 MiB refused
    // after one read. The last file is refused on twice its size, hence no read.
    const std::vector<OpenCase> cases = {
        {"a set that fits", "a@1 2@b@3", std::uint64_t{1} << 20, 2, 1, ""},
        {"4 KiB of separators, nothing said about memory", std::string(4096, '@'), std::nullopt,
         2048, 1, ""},
        {"512 KiB of separators: 262,144 rows", std::string(512 << 10, '@'),
         std::uint64_t{64} << 20, 0, 1,
         "'s.txt' (512 KiB) would need about 387 MiB of memory, more than the 64 MiB free"},
        {"a file that alone would not fit", std::string(1 << 20, '\0'), std::uint64_t{1} << 20, 0,
         0, "'s.txt' (1.0 MiB) would need about 2.0 MiB of memory, more than the 1.0 MiB free"},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.what);
        platform::MemoryPlatform p;
        CountedFiles files;
        files.write_text("s.txt", c.file);
        p.system.memory_available = c.free;
        platform::ScreenContext context = p.context_with({.files = &files});
        context.memory = nullptr;
        workbench::kod k(context);
        p.objects.put(workbench::kWorkbenchMarker, k);
        k.setup();
        EXPECT_EQ(k.otoac2("s"), c.refusal.empty());
        EXPECT_EQ(k.deg_parent.size(), c.rows);
        EXPECT_EQ(files.reads["s.txt"], c.reads);
        EXPECT_EQ(k.last_open_refusal(), c.refusal);
        if (!c.refusal.empty()) {
            EXPECT_EQ(p.log.lines().back(), c.refusal);
        }
        p.objects.remove(workbench::kWorkbenchMarker);
    }
}

struct ValuesCase {
    const char* what;
    std::vector<std::string> files;  // the texts of the values files, in order
    std::uint64_t free;
    int status;
    std::string refused;  // the file named, "" when none is
};

std::string ones(std::size_t bytes) {
    std::string text;
    while (text.size() < bytes) text += "1 ";
    return text;
}

// A values file is weighed by its pieces (24 bytes each: the value, room to
// grow and a run's sorted copy) before its numbers are read; several files
// together.
TEST(MemoryNeed, ValuesFilesAreWeighedTogetherBeforeTheirNumbersAreRead) {
    // 300 KiB hold 153,600 ones, and the space at the end adds an empty piece: 153,601 * 24 bytes
    // is about 3.5 MiB. Two such files stay under 8 MiB; the third brings the sum to about 10.5
    // MiB, so v2 is named.
    const std::vector<ValuesCase> cases = {
        {"a short list", {"1 2 3"}, 1000, 0, ""},
        {"a mapped file of a million pieces", {ones(2 << 20)}, std::uint64_t{8} << 20, 1, "v0"},
        {"two that fit together", {ones(300 << 10), ones(300 << 10)}, std::uint64_t{8} << 20, 0,
         ""},
        {"three that do not", {ones(300 << 10), ones(300 << 10), ones(300 << 10)},
         std::uint64_t{8} << 20, 1, "v2"},
    };
    for (const ValuesCase& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempFolder folder;
        std::vector<std::string> owned = {"run", "MannWhitneyTest", "--data-folder",
                                          folder.path().string()};
        for (std::size_t i = 0; i < c.files.size(); ++i) {
            const std::string name = "v" + std::to_string(i);
            folder.write(name, c.files[i]);
            owned.push_back("--values-file");
            owned.push_back(name + "=" + (folder.path() / name).string());
        }
        // The views point into the strings of owned, so they are taken only after the last one is
        // added; growing the vector later could leave them dangling.
        std::vector<std::string_view> args(owned.begin(), owned.end());
        FreeMemory free(c.free);
        std::ostringstream out, err;
        EXPECT_EQ(cli::run_cli(args, out, err), c.status) << err.str();
        if (c.refused.empty()) {
            EXPECT_EQ(err.str().find("of memory"), std::string::npos) << err.str();
        } else {
            const std::string path = (folder.path() / c.refused).string();
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test.
            EXPECT_EQ(err.str().rfind("hypotest-cli: '" + path + "' (", 0), 0u) << err.str();
            EXPECT_NE(err.str().find(" free\n"), std::string::npos) << err.str();
            EXPECT_EQ(out.str(), "") << "nothing is run";
        }
    }
}

TEST(MemoryNeed, AListNeedsRoomForEachOfItsPieces) {
    EXPECT_EQ(workbench::number_list_memory_need(platform::SharedText("")), 24u);
    // The x is no number but still counts as a piece: 3 * 24 = 72.
    EXPECT_EQ(workbench::number_list_memory_need(platform::SharedText("1 2.5 x")), 72u);
    EXPECT_EQ(workbench::number_list_memory_need(platform::SharedText("1  2 ")), 96u)
        << "empty pieces count";
}

}  // namespace
