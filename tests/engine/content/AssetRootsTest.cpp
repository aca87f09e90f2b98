#include "engine/content/AssetRoots.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace engine::test {
namespace fs = std::filesystem;

// Where an executable looks for its content: beside it first, then the system's data folders.
TEST(AssetRootsHome, CandidatesFollowTheExecutableThenTheDataFolders) {
    struct Case {
        const char* exe;
        const char* xdg;
        std::vector<std::string> want;
    } cases[] = {
        {"/usr/bin/zeri", nullptr,
         {"/usr/bin/share/zeri", "/usr/share/zeri", "/share/zeri", "/usr/local/share/zeri", "/usr/share/zeri"}},
        {"/opt/z/bin/zeri", "/data:relative/skipped::/more/",
         {"/opt/z/bin/share/zeri", "/opt/z/share/zeri", "/opt/share/zeri", "/data/zeri", "/more/zeri"}},
        {"/zeri", "", {"/share/zeri", "/usr/local/share/zeri", "/usr/share/zeri"}},
        {"", "/only", {"/only/zeri"}},  // the system would not say where the executable is
    };
    for (const Case& c : cases) EXPECT_EQ(AssetRoots::HomeCandidates(c.exe, c.xdg), c.want) << c.exe;
}

TEST(AssetRootsHome, TheFirstCandidateWithAnAssetsFolderWins) {
    fs::path tmp = fs::temp_directory_path() / ("zeri-asset-home-" + std::to_string(::getpid()));
    fs::remove_all(tmp);
    fs::create_directories(tmp / "empty");
    fs::create_directories(tmp / "file_only");
    std::ofstream(tmp / "file_only" / "assets") << "not a folder";
    fs::create_directories(tmp / "first" / "assets");
    fs::create_directories(tmp / "second" / "assets");
    auto at = [&](const char* n) { return (tmp / n).string(); };

    EXPECT_EQ(AssetRoots::FindHome({at("missing"), at("empty"), at("file_only"), at("first"), at("second")}), at("first"));
    EXPECT_EQ(AssetRoots::FindHome({at("missing"), at("empty")}), "");
    EXPECT_EQ(AssetRoots::FindHome({}), "");
    fs::remove_all(tmp);
}

TEST(AssetRootsHome, TheTestsOwnExecutableIsKnown) {
    // A build tree is laid out like an install, so the tests find the content the game would.
    std::string exe = AssetRoots::ExecutablePath();
    ASSERT_FALSE(exe.empty());
    EXPECT_TRUE(fs::is_regular_file(exe));
    std::string home = AssetRoots::FindHome(AssetRoots::HomeCandidates(exe, nullptr));
    ASSERT_FALSE(home.empty());
    EXPECT_TRUE(fs::exists(fs::path(home) / "assets" / "fonts" / "DejaVuSans.ttf"));
}

}  // namespace engine::test
