// The app ships the repository's resources as they are on disk: the same
// bytes, the same names, nothing reaching outside them.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/disk_resources.h"
#include "qt_services.h"

namespace {

TEST(AppResources, AreTheRepositorysFilesByteForByte) {
    const std::filesystem::path root = HYPOTEST_RESOURCE_DIR;
    app::QtResources packaged;
    platform::DiskResources disk(root);
    int compared = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() == ".md") continue;
        std::string name = std::filesystem::relative(entry.path(), root).generic_string();
        std::optional<std::string> shipped = packaged.read(name);
        ASSERT_TRUE(shipped) << name << " is not packaged into the app";
        EXPECT_EQ(*shipped, *disk.read(name)) << name;
        EXPECT_TRUE(packaged.exists(name)) << name;
        ++compared;
    }
    EXPECT_GT(compared, 0);
    EXPECT_FALSE(packaged.exists("text/9.txt"));
    EXPECT_FALSE(packaged.read("../qt_services.cpp"));
    EXPECT_FALSE(packaged.read("/etc/passwd"));
}

}  // namespace
