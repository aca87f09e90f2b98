// Renderer state between frames: material instances, sorting layer by name, items.
#include "engine/render/SpriteDrawable.h"
#include "tests/support/TwoWorldSortingLayers.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SpriteDrawable, OwnMaterialIsACopyMadeOnceAndDroppedWithANewSharedOne) {
    auto shared = std::make_shared<Material>();
    shared->SetFloat("_Threshold", 0);
    SpriteDrawable a, b;
    a.sharedMaterial(shared);
    b.sharedMaterial(shared);
    // Until material() is called, items point at the shared material itself.
    EXPECT_EQ(a.MakeItem({}, 1).material, shared.get());

    // The first call copies the shared material, and from then on items use the copy. A change
    // through this pointer therefore stays with one renderer.
    Material* own = a.material();
    ASSERT_TRUE(own);
    EXPECT_EQ(a.material(), own) << "made once";
    own->SetFloat("_Threshold", 1);
    EXPECT_EQ(shared->GetFloat("_Threshold"), 0.f);
    EXPECT_EQ(a.MakeItem({}, 1).material, own);
    EXPECT_EQ(b.MakeItem({}, 1).material, shared.get()) << "other renderers keep the shared one";

    a.sharedMaterial(std::make_shared<Material>());
    // The pointer own is compared by address only, since the copy may be gone. The new material
    // was allocated before the setter ran, so it cannot have reused that address.
    EXPECT_NE(a.MakeItem({}, 1).material, own);
    // Without a shared material there is nothing to copy, so the result is null.
    SpriteDrawable none;
    EXPECT_EQ(none.material(), nullptr);
}

TEST(SpriteDrawable, ItemCarriesSortingMaskFlipAndLayer) {
    test::TwoWorldSortingLayers layers;
    SpriteDrawable d;
    d.sortingLayerName("UI");
    d.sortingOrder = 3;
    d.maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
    d.flipY = true;
    d.color = {1, 0, 0, 0.5f};
    auto item = d.MakeItem(Mat4::TRS({2, 0, 0}, Quat::Identity(), {1, 1, 1}), 1u << 2);
    EXPECT_EQ(item.sortingLayer, SortingLayers::Project().IndexOf("UI"));
    EXPECT_EQ(item.sortingOrder, 3);
    EXPECT_EQ(item.maskInteraction, SpriteMaskInteraction::VisibleOutsideMask);
    EXPECT_TRUE(item.flipY);
    EXPECT_EQ(item.layerBit, 1u << 2);
    EXPECT_EQ(item.color, d.color);
    // No texture: a 1x1-pixel sprite, 0.01 units at 100 pixels a unit, around the pivot.
    Bounds b = d.WorldBounds(Mat4::TRS({2, 0, 0}, Quat::Identity(), {100, 100, 1}));
    EXPECT_NEAR(b.min.x, 1.5f, 1e-5f);
    EXPECT_NEAR(b.max.x, 2.5f, 1e-5f);
    // An unknown name ranks as Default, but the name itself is not overwritten.
    d.sortingLayerName("Missing");
    EXPECT_EQ(d.sortingLayerRank(), SortingLayers::Project().IndexOf("Default"));
    EXPECT_EQ(d.sortingLayerName(), "Missing") << "the name is kept as authored";
}

}  // namespace
}  // namespace engine
