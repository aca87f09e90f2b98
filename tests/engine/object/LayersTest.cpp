/*
 * Checks the table that ties layer names to indices, and the masks built from those names. SetName
 * edits the table, while NameToLayer, LayerToName and GetMask read it. The table and the log
 * record are both shared by the whole process, so the fixture resets them before each test.
 */
#include "engine/object/Layers.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

class LayersTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::ClearRecord();
        Layers::ResetToEngineLayers();
    }
    // Names given by the last test would otherwise still be there for other tests in the same
    // process.
    void TearDown() override { Layers::ResetToEngineLayers(); }
};

TEST_F(LayersTest, TheEngineNamesFourLayersAndAGameTheRest) {
    ASSERT_TRUE(Layers::SetName(4, "Water"));
    ASSERT_TRUE(Layers::SetName(31, "Top"));
    struct Case { const char* name; int layer; };
    const Case cases[] = {
        {"Default", Layers::kDefault}, {"Ignore Raycast", Layers::kIgnoreRaycast}, {"UI", Layers::kUI},
        {"Water", 4}, {"Top", 31},
        // Case matters, and a name nobody gave is no layer.
        {"DEFAULT", -1}, {"water", -1}, {"", -1}, {"Nope", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Layers::NameToLayer(c.name), c.layer);
        // A refused name maps to -1, which has no name to read back, so the round trip is checked
        // for real layers only.
        if (c.layer >= 0) {
            EXPECT_EQ(Layers::LayerToName(c.layer), c.name);
        }
    }
    EXPECT_EQ(Layers::LayerToName(-1), "");
    EXPECT_EQ(Layers::LayerToName(kLayerCount), "");
    EXPECT_EQ(Layers::LayerToName(5), "") << "an unnamed slot";
}

TEST_F(LayersTest, NamingRefusesEngineSlotsOtherIndicesAndNamesInUse) {
    ASSERT_TRUE(Layers::SetName(4, "Water"));
    struct Case { const char* why; int layer; const char* name; } cases[] = {
        {"an engine slot", Layers::kUI, "Water2"},
        {"outside the table", kLayerCount, "Far"},
        {"negative", -1, "Below"},
        {"a name in use", 5, "Water"},
        {"an engine name", 6, "Default"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Cleared for each case, so the single line expected below belongs to this refusal.
        Log::ClearRecord();
        EXPECT_FALSE(Layers::SetName(c.layer, c.name));
        ASSERT_EQ(Log::Record().size(), 1u);
        EXPECT_EQ(Log::Record()[0].level, LogLevel::Error);
    }
    EXPECT_EQ(Layers::LayerToName(Layers::kUI), "UI");
    // A name counts as in use only when another slot holds it.
    EXPECT_TRUE(Layers::SetName(4, "Water")) << "naming a slot again with its own name";
    EXPECT_TRUE(Layers::SetName(4, "")) << "freeing it";
    EXPECT_EQ(Layers::NameToLayer("Water"), -1);
    ASSERT_TRUE(Layers::SetName(7, "Sky"));
    Layers::ResetToEngineLayers();
    EXPECT_EQ(Layers::NameToLayer("Sky"), -1);
    EXPECT_EQ(Layers::NameToLayer("UI"), Layers::kUI);
}

TEST_F(LayersTest, MasksFromNames) {
    ASSERT_TRUE(Layers::SetName(4, "Water"));
    ASSERT_TRUE(Layers::SetName(5, "Sky"));
    EXPECT_EQ(Layers::GetMask("Water"), LayerMask::Of(4));
    // Each name adds its own bit: 16 | 32 = 48.
    EXPECT_EQ(Layers::GetMask("Water", "Sky").bits, (1u << 4) | (1u << 5));
    // Unknown names add no bit, and the lookup is as strict about case as NameToLayer.
    EXPECT_TRUE(Layers::GetMask("Nope", "DEFAULT").IsEmpty());
    EXPECT_EQ(Layers::GetMask(std::string("Sky")), LayerMask::Of(5));
    EXPECT_TRUE(LayerMask::Of(-1).IsEmpty());
    // Valid indices are 0 to 31, one per bit of the mask; 32 is the first one past the end and
    // gives an empty mask, as -1 does.
    EXPECT_TRUE(LayerMask::Of(32).IsEmpty());
    EXPECT_TRUE(LayerMask::Everything().Contains(31));
    EXPECT_FALSE(Layers::kDefaultRaycastLayers.Contains(Layers::kIgnoreRaycast));
    // Layer 6 has no name here, yet rays hit it by default: the mask does not depend on naming.
    EXPECT_TRUE(Layers::kDefaultRaycastLayers.Contains(6));
}

}  // namespace
}  // namespace engine
