/*
 * Checks that layer names and indices map to each other and that masks hold the bits of the named
 * layers, with unknown names and out-of-range indices giving -1, an empty name or an empty mask.
 */
#include "engine/physics/Layers.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(Layers, NamesAndIndicesRoundTrip) {
    struct Case { const char* name; int layer; };
    const Case cases[] = {
        {"Default", 0}, {"Ignore Raycast", 2}, {"UI", Layers::kUI}, {"CAT", Layers::kCat},
        {"CROW", Layers::kCrow}, {"HIDDEN", Layers::kHidden},
        // Case matters: the world enum spells the default layer "DEFAULT", the engine does not.
        {"DEFAULT", -1}, {"cat", -1}, {"", -1}, {"Nope", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Layers::NameToLayer(c.name), c.layer);
        if (c.layer >= 0) {
            EXPECT_EQ(Layers::LayerToName(c.layer), c.name);
        }
    }
    EXPECT_EQ(Layers::LayerToName(-1), "");
    EXPECT_EQ(Layers::LayerToName(kLayerCount), "");
    // A valid index whose layer has no name also gives an empty name.
    EXPECT_EQ(Layers::LayerToName(kLayerCount - 1), "");
}

TEST(Layers, MasksFromNames) {
    // Being a static_assert, this also requires GetMask to work at compile time.
    static_assert(Layers::GetMask("CAT") == LayerMask::Of(Layers::kCat));
    EXPECT_EQ(Layers::GetMask("CAT", "CROW").bits, (1u << Layers::kCat) | (1u << Layers::kCrow));
    EXPECT_TRUE(Layers::GetMask("Nope", "DEFAULT").IsEmpty());
    EXPECT_EQ(Layers::GetMask(std::string("CROW")), LayerMask::Of(Layers::kCrow));
    EXPECT_TRUE(LayerMask::Of(-1).IsEmpty());
    // Bits run from 0 to 31, so 32 must be caught before it is used as a shift.
    EXPECT_TRUE(LayerMask::Of(32).IsEmpty());
    EXPECT_TRUE(LayerMask::Everything().Contains(31));
    EXPECT_FALSE(Layers::kDefaultRaycastLayers.Contains(Layers::kIgnoreRaycast));
    EXPECT_TRUE(Layers::kDefaultRaycastLayers.Contains(Layers::kHidden));
}

}  // namespace
}  // namespace engine
