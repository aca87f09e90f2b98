/*
 * Checks which folder the game's data goes to: an override set by the caller, or the per-user
 * folder when there is none. The override is shared by the whole process, so TearDown clears it
 * after each test. Paths are compared as exact strings, including the trailing slash.
 */
#include "engine/persist/DataFolder.h"

#include "engine/log/Log.h"
#include "engine/persist/Files.h"
#include "tests/engine/persist/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace engine {
namespace {

using test::TempDir;
namespace fs = std::filesystem;

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override { Log::ClearRecord(); }
    void TearDown() override { DataFolder::ClearOverride(); }
    TempDir dir_;
};

TEST_F(DataFolderTest, OverrideIsCreatedAndJoined) {
    const std::string dir = dir_.Join("portable/data");
    ASSERT_TRUE(DataFolder::SetOverride(dir));
    EXPECT_TRUE(fs::is_directory(dir));
    // Path ends in one slash, whether or not the override was given with one.
    EXPECT_EQ(DataFolder::Path(), dir + "/");
    EXPECT_EQ(DataFolder::Join("zeri-settings.json"), dir + "/zeri-settings.json");
    ASSERT_TRUE(DataFolder::SetOverride(dir + "/"));  // an existing folder, with a trailing slash
    EXPECT_EQ(DataFolder::Join("output_0.png"), dir + "/output_0.png");
}

TEST_F(DataFolderTest, UnusableOverrideIsRefusedAndLogged) {
    // A good override is set first, to show that a refused one leaves it in place.
    ASSERT_TRUE(DataFolder::SetOverride(dir_.Path()));
    ASSERT_TRUE(Files::WriteTextAtomic(dir_.Join("file"), "x"));
    // An existing file, a folder that cannot be made because its parent is a file, and an empty
    // path.
    for (const std::string& bad : {dir_.Join("file"), dir_.Join("file/below"), std::string()}) {
        SCOPED_TRACE(bad);
        const auto seq = Log::LastSeq();
        EXPECT_FALSE(DataFolder::SetOverride(bad));
        EXPECT_EQ(DataFolder::Path(), dir_.Path() + "/");
        auto lines = Log::RecordSince(seq);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].text.find(bad), std::string::npos);
    }
}

// The per-user folder follows the desktop's data home, under the studio and game names.
TEST_F(DataFolderTest, DefaultIsPerUserFolder) {
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied, because the setenv below may invalidate the pointer getenv returned.
    std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    setenv("XDG_DATA_HOME", dir_.Path().c_str(), 1);
    DataFolder::ClearOverride();
    const std::string path = DataFolder::Path();
    // The environment is put back before the checks; a variable that was not set is removed rather
    // than left empty.
    if (saved) {
        setenv("XDG_DATA_HOME", saved->c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }

    EXPECT_EQ(path, dir_.Path() + "/zeri-studio/zeri/");
    EXPECT_TRUE(fs::is_directory(path));
}

}  // namespace
}  // namespace engine
