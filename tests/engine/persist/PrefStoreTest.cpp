/*
 * Checks a store of ints, floats and strings kept under string keys in one JSON file. Changes are
 * written out as they are made, so opening a second PrefStore on the same path shows what a
 * restart would find. Damaged files, unsupported values and failed saves must not stop the store
 * from working, and the tests read the log to see which of these were reported. The shared store
 * takes its path from DataFolder, so the two are set up and reset together.
 */
#include "engine/persist/PrefStore.h"

#include "engine/log/Log.h"
#include "engine/persist/DataFolder.h"
#include "engine/persist/Files.h"
#include "tests/engine/persist/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

using test::TempDir;

class PrefStoreTest : public ::testing::Test {
protected:
    void SetUp() override { Log::ClearRecord(); }
    void TearDown() override {
        // The shared store and the override both outlive a test, so each is dropped here.
        PrefStore::ReleaseShared();
        DataFolder::ClearOverride();
    }
    TempDir dir_;
    // Built from dir_, which must therefore stay declared before it.
    std::string path_ = dir_.Join("prefs.json");
};

TEST_F(PrefStoreTest, TypedValuesSurviveReload) {
    {
        // This store is gone before the file is opened again, so the values checked below can only
        // come from disk.
        PrefStore prefs(path_);
        prefs.SetInt("Level1Solved", 1);
        prefs.SetFloat("volume", 0.1f);
        prefs.SetFloat("whole", 2.f);  // must come back a float, not an int
        prefs.SetString("name", "Level3");
        prefs.SetInt("retyped", 7);
        prefs.SetString("retyped", "now text");
        prefs.SetString("../../escape\"\n", "a key is data, never a path");
    }
    PrefStore prefs(path_);
    EXPECT_EQ(prefs.GetInt("Level1Solved"), 1);
    EXPECT_EQ(prefs.GetFloat("volume"), 0.1f);
    EXPECT_EQ(prefs.GetFloat("whole"), 2.f);
    EXPECT_EQ(prefs.GetString("name"), "Level3");
    EXPECT_EQ(prefs.GetString("retyped"), "now text");
    EXPECT_EQ(prefs.GetString("../../escape\"\n"), "a key is data, never a path");
    EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"prefs.json"});

    // Wrong type or missing key: the caller's default.
    EXPECT_EQ(prefs.GetInt("volume", -1), -1);
    // Types are matched strictly: a stored int is not converted to a float.
    EXPECT_EQ(prefs.GetFloat("Level1Solved", -1.f), -1.f);
    EXPECT_EQ(prefs.GetString("Level1Solved", "def"), "def");
    EXPECT_EQ(prefs.GetInt("Level2Solved", 5), 5);
    EXPECT_TRUE(prefs.HasKey("Level1Solved"));
    EXPECT_FALSE(prefs.HasKey("Level2Solved"));
    EXPECT_TRUE(Log::Record().empty());
}

TEST_F(PrefStoreTest, DeletesPersist) {
    PrefStore prefs(path_);
    prefs.SetInt("Level1Solved", 1);
    prefs.SetInt("Level2Solved", 1);
    prefs.DeleteKey("Level1Solved");
    prefs.DeleteKey("never there");
    {
        // Opened while prefs is still alive, which shows that the deletion was saved by the call
        // itself and not by the destructor.
        PrefStore reloaded(path_);
        EXPECT_FALSE(reloaded.HasKey("Level1Solved"));
        EXPECT_TRUE(reloaded.HasKey("Level2Solved"));
    }
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("Level2Solved"));
    EXPECT_FALSE(PrefStore(path_).HasKey("Level2Solved"));
    // Deleting all keys empties the store but keeps its file.
    EXPECT_TRUE(Files::Exists(path_));
}

TEST_F(PrefStoreTest, CorruptFileReadsEmptyAndIsRewrittenOnNextChange) {
    // The last two are valid JSON, but the top level is not an object, so they count as unreadable
    // too.
    for (const char* text : {"", "{\"Level1Solved\": 1", "not json", "[1, 2]", "\"Level1Solved\""}) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(Files::WriteTextAtomic(path_, text));
        const auto seq = Log::LastSeq();
        PrefStore prefs(path_);
        EXPECT_FALSE(prefs.HasKey("Level1Solved"));
        auto lines = Log::RecordSince(seq);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].level, LogLevel::Error);
        EXPECT_NE(lines[0].text.find(path_), std::string::npos);
        EXPECT_EQ(lines[1].text, "The unreadable preferences were kept as " + path_ + ".bad");
        EXPECT_EQ(Files::ReadText(path_ + ".bad").text, text);  // the solved levels are not lost for good

        // The first change replaces the damaged file, while its old text stays in the .bad copy.
        // Each pass overwrites that copy with its own text.
        prefs.SetInt("Level3Solved", 1);
        PrefStore reloaded(path_);
        EXPECT_EQ(reloaded.GetInt("Level3Solved"), 1);
        EXPECT_FALSE(reloaded.HasKey("Level1Solved"));
    }
}

TEST_F(PrefStoreTest, ValuesItCannotHoldAreDropped) {
    // Entries are judged one by one, so bad ones do not cost the good ones. 5000000000 is above
    // the int limit of 2147483647 and 1e39 above the float limit of about 3.4e38, while
    // -2147483648 is the lowest int and just fits.
    ASSERT_TRUE(Files::WriteTextAtomic(
        path_, R"({"ok": 3, "flag": true, "none": null, "list": [1], "obj": {}, "huge": 5000000000, "neg": -2147483648, "far": 1e39})"));
    PrefStore prefs(path_);
    EXPECT_EQ(prefs.GetInt("ok"), 3);
    EXPECT_EQ(prefs.GetInt("neg"), std::numeric_limits<int>::min());
    for (const char* key : {"flag", "none", "list", "obj", "huge", "far"}) EXPECT_FALSE(prefs.HasKey(key)) << key;

    // JSON has no way to write NaN or infinity, so such values are not stored, not even in memory.
    prefs.SetFloat("nan", std::nanf(""));
    prefs.SetFloat("inf", std::numeric_limits<float>::infinity());
    EXPECT_FALSE(prefs.HasKey("nan"));
    EXPECT_FALSE(prefs.HasKey("inf"));
}

TEST_F(PrefStoreTest, FailedSaveKeepsValueInMemory) {
    // The folder "gone" is never created, so saving fails.
    PrefStore prefs(dir_.Join("gone/prefs.json"));
    const auto seq = Log::LastSeq();
    prefs.SetInt("Level1Solved", 1);
    EXPECT_EQ(prefs.GetInt("Level1Solved"), 1);
    EXPECT_EQ(Log::RecordSince(seq).size(), 1u);
}

TEST_F(PrefStoreTest, SharedStoreLivesInTheDataFolder) {
    ASSERT_TRUE(DataFolder::SetOverride(dir_.Path()));
    // Drops any store opened earlier, so that the next Shared call opens one in the folder just
    // set.
    PrefStore::ReleaseShared();
    PrefStore::Shared().SetInt("Level1Solved", 1);
    EXPECT_EQ(PrefStore::Shared().FilePath(), path_);
    EXPECT_EQ(PrefStore(path_).GetInt("Level1Solved"), 1);
}

}  // namespace
}  // namespace engine
