/*
 * Tests the helpers that game behaviours share: delayed calls, layer and sorting layer changes
 * over a whole object tree, and the transform reset. The delay tests step time and count which
 * callbacks ran, including when a second exclusive call arrives too early or the object is
 * switched off. The tree tests put inactive objects below the root, because the helpers must reach
 * those as well.
 */
#include "game/world/ExtendedBehavior.h"

#include "game/world/ProjectLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/SceneObjectExtensions.h"
#include "tests/game/support/GameFixture.h"

namespace game::test {
namespace {

class ExtendedBehaviorTest : public GameFixture {
protected:
    ExtendedBehavior* MakeBehavior() { return Make("B")->AddComponent<ExtendedBehavior>(); }
};

TEST_F(ExtendedBehaviorTest, ZeroWaitRunsOnALaterFrame) {
    auto* b = MakeBehavior();
    int calls = 0;
    b->WaitAndThenDo(0, [&] { ++calls; });
    // Even a wait of zero must not run the callback inside the call, so callers can finish their
    // own work first.
    EXPECT_EQ(calls, 0);
    StepFrames(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(ExtendedBehaviorTest, ExclusiveWaitDropsCallsWhilePendingAndAcceptsAfter) {
    auto* b = MakeBehavior();
    std::vector<int> ran;
    b->WaitExclusiveAndThenDo(1, [&] { ran.push_back(1); });
    StepSeconds(0.5f);
    // Dropped, not queued: the first wait is pending until 1 s. If it were accepted it would fall
    // due at 1.5 s, and the last check at about 1.7 s would find a 2 between the 1 and the 3.
    b->WaitExclusiveAndThenDo(1, [&] { ran.push_back(2); });
    StepSeconds(1);
    EXPECT_EQ(ran, (std::vector<int>{1}));
    b->WaitExclusiveAndThenDo(0.1f, [&] { ran.push_back(3); });
    StepSeconds(0.2f);
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
}

TEST_F(ExtendedBehaviorTest, WaitsStopWithTheObjectAndTheExclusiveFlagDoesNotStick) {
    auto* b = MakeBehavior();
    int calls = 0;
    b->WaitAndThenDo(0.5f, [&] { ++calls; });
    b->WaitExclusiveAndThenDo(0.5f, [&] { ++calls; });
    // Switching the object off cancels both waits, so neither callback runs although a full second
    // passes.
    b->gameObject().SetActive(false);
    StepSeconds(1);
    EXPECT_EQ(calls, 0);
    b->gameObject().SetActive(true);
    // The cancelled wait never reached its end, where it would normally clear the flag. If the
    // flag stayed set, later exclusive calls on this object would be dropped.
    EXPECT_FALSE(b->waitExecuting());
    b->WaitExclusiveAndThenDo(0.1f, [&] { ++calls; });
    StepSeconds(0.2f);
    EXPECT_EQ(calls, 1);
}

TEST_F(ExtendedBehaviorTest, LayerChangesReachInactiveDescendants) {
    auto* root = Make("Root");
    auto* child = engine->world().CreateObject("Child", root);
    auto* grandchild = engine->world().CreateObject("Grandchild", child);
    // With the child off, the grandchild is inactive in the hierarchy too, so a walk over active
    // objects alone would miss both.
    child->SetActive(false);
    ExtendedBehavior::hideObject(root);
    for (auto* o : {root, child, grandchild}) EXPECT_EQ(o->layer(), ProjectLayers::kHidden) << o->name();
    ExtendedBehavior::setObjectAndChildsLayer(root, "CAT");
    EXPECT_EQ(grandchild->layer(), ProjectLayers::kCat);
    // A name that is not a known layer throws instead of leaving the tree on its old layer
    // unnoticed.
    EXPECT_THROW(ExtendedBehavior::setObjectAndChildsLayer(root, "DEFAULT"), std::runtime_error);

    std::vector<std::string> order;
    SceneObjectExtensions::RunOnChildrenRecursive(root, [&](engine::GameObject& o) { order.push_back(o.name()); });
    // The root is visited first and a parent comes before its children.
    EXPECT_EQ(order, (std::vector<std::string>{"Root", "Child", "Grandchild"}));
    // A null root is accepted and visits nothing, so the list keeps its three names.
    SceneObjectExtensions::RunOnChildrenRecursive(nullptr, [&](engine::GameObject&) { order.push_back("x"); });
    EXPECT_EQ(order.size(), 3u);
}

TEST_F(ExtendedBehaviorTest, SortingLayerReachesOnlyTheSpritesOfTheTree) {
    auto* root = Make("Item");
    // Has no sprite on purpose: the walk must pass through it to reach the shadow, and must not
    // add a renderer to it.
    auto* bare = engine->world().CreateObject("Bare", root);
    auto* shadow = engine->world().CreateObject("Shadow", bare);
    shadow->SetActive(false);
    auto* rootSprite = root->AddComponent<engine::SpriteRenderer>();
    auto* shadowSprite = shadow->AddComponent<engine::SpriteRenderer>();
    ExtendedBehavior::setObjectAndChildsSortingLayer(root, "UI");
    EXPECT_EQ(rootSprite->sortingLayerName(), "UI");
    EXPECT_EQ(shadowSprite->sortingLayerName(), "UI");  // inactive descendants too
    EXPECT_EQ(bare->GetComponent<engine::SpriteRenderer>(), nullptr);
}

TEST_F(ExtendedBehaviorTest, ResetTransform) {
    auto* o = Make("O");
    // Position, scale and rotation all start away from their defaults, so a part the reset forgot
    // would fail its check.
    o->transform().localPosition({1, 2, 3});
    o->transform().localScale({2, 2, 2});
    o->transform().localEulerAngles({0, 0, 45});
    ExtendedBehavior::resetTransform(o);
    EXPECT_EQ(o->transform().localPosition(), (engine::Vec3{}));
    EXPECT_EQ(o->transform().localScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_EQ(o->transform().localRotation(), engine::Quat::Identity());
}

}  // namespace
}  // namespace game::test
