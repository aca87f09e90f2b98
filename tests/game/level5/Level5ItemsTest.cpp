// Level 5's carried items and the chest: how each is carried and goes home, the traffic light's
// button put back (by a right click or by the pause menu) and picked up again, the refused pick-up
// that leaves its animation going, and the chest that opens in the key's own frame.

#include "engine/physics/CircleCollider2D.h"
#include "game/levels/level5/Level5InventoryActionsChestKey.h"
#include "game/levels/level5/Level5InventoryActionsTrafficLightButton.h"
#include "game/levels/level5/Level5InventoryActionsWoodenKnife.h"
#include "game/levels/level5/Level5InventoryActionsZeriLockKey.h"
#include "game/levels/level5/Level5LogicChest.h"
#include "game/levels/level5/Level5LogicChestKey.h"
#include "game/levels/level5/Level5LogicTrafficLightButton.h"
#include "game/levels/level5/Level5LogicWoodenKnife.h"
#include "game/levels/level5/Level5LogicZeriLockKey.h"
#include "game/ui/PauseMenuManager.h"
#include "game/world/ProjectLayers.h"
#include "tests/game/level5/Level5Fixture.h"

namespace game::test {
namespace {

using engine::Vec3;

// Clicks Level 5's carried items as a player would and reads back their scale, layers, colliders
// and place. The fixture makes four items, two keys, a button and a knife, each with an
// inventory-action component and a logic component. A test left-clicks an item to take it, lets
// time run while it settles, then right-clicks it to send it home. The inventory has room for one
// item, so the held one has to go back before the next can be taken. The last test adds a chest
// and spends the chest key on it.
class Level5Items : public Level5Fixture {
protected:
    engine::GameObject *chestKey = nullptr, *lockKey = nullptr, *button = nullptr, *knife = nullptr;
    engine::GameObject *catKnife = nullptr, *crowKnife = nullptr;
    engine::AnimatorComponent* buttonAnimator = nullptr;
    engine::AnimatorComponent* stone = nullptr;

    // Adds no collider of its own: the tests read one from the item, so it has to come from
    // Target. The layer given here is the item's home world, which a put-back must restore.
    engine::GameObject* Item(const std::string& name, Vec3 at, int layer, const std::string& sorting) {
        auto* go = Target(name, at, {0.8f, 0.5f});
        go->layer(layer);
        go->AddComponent<engine::SpriteRenderer>()->sortingLayerName(sorting);
        return go;
    }
    // The base SetUp runs first because the lock key is wired to its inventory, inv. The two
    // frames at the end let the new components run before a test's first click.
    void SetUp() override {
        Level5Fixture::SetUp();
        chestKey = Item("BoxKey", {4.6f, -1.8f, 0}, ProjectLayers::kCrow, "playground");
        chestKey->AddComponent<Level5InventoryActionsChestKey>();
        chestKey->AddComponent<Level5LogicChestKey>();

        stone = Animated("SecretStone", "level5/SecretStone");
        lockKey = Item("ZeriLockKey", {2.4f, -3.6f, 0}, ProjectLayers::kCat, "playground");
        // Set to a value that can be recognised later: the put-back test expects exactly this mask
        // setting once the key is home.
        lockKey->GetComponent<engine::SpriteRenderer>()->maskInteraction(engine::SpriteMaskInteraction::VisibleOutsideMask);
        auto* lockActions = lockKey->AddComponent<Level5InventoryActionsZeriLockKey>();
        lockActions->ZeriLockKey = lockKey;
        lockActions->SecretStoneAnimator = stone;
        lockKey->AddComponent<Level5LogicZeriLockKey>()->Inventory = inv;

        button = Item("TrafficLightButton", {2.4f, -3.25f, 0}, ProjectLayers::kCrow, "playground");
        buttonAnimator = button->AddComponent<engine::AnimatorComponent>();
        buttonAnimator->controller("level5/TrafficLightButton");
        button->AddComponent<Level5InventoryActionsTrafficLightButton>()->TrafficLightButton = button;
        button->AddComponent<Level5LogicTrafficLightButton>()->TrafficLightButtonAnimator = buttonAnimator;

        // The knife's pictures are two child sprites, one for each world, so the root carries the
        // collider and the copies carry the sorting layers. The crow copy starts on kHidden, so at
        // home just the cat copy is on a world's layer.
        knife = Target("WoodenKnife", {-5.55f, -0.55f, 0}, {1.5f, 0.5f});
        knife->layer(ProjectLayers::kCat);
        catKnife = SpriteObject("CatKnife", knife);
        catKnife->layer(ProjectLayers::kCat);
        crowKnife = SpriteObject("CrowKnife", knife);
        crowKnife->layer(ProjectLayers::kHidden);
        auto* knifeActions = knife->AddComponent<Level5InventoryActionsWoodenKnife>();
        knifeActions->CatCopy = catKnife;
        knifeActions->CrowCopy = crowKnife;
        knife->AddComponent<Level5LogicWoodenKnife>();
        StepFrames(2);
    }
};

// The items go through the same round trip one after another. Each pass must end with its item
// home, or the full inventory would refuse the next pick-up.
TEST_F(Level5Items, EachItemIsCarriedAtItsScaleAndSortingLayer) {
    struct Case {
        engine::GameObject* item;
        float scale;
        const char* sorting;
    };
    // The knife shrinks to 0.3 where the others go to 0.8, and the sorting layer does not follow
    // the scale: the lock key shares "UI" with the knife.
    for (const Case& c : {Case{chestKey, 0.8f, "inventory"}, Case{lockKey, 0.8f, "UI"}, Case{button, 0.8f, "inventory"},
                          Case{knife, 0.3f, "UI"}}) {
        SCOPED_TRACE(c.item->name());
        LeftClick(*c.item);
        ASSERT_TRUE(inv->Holds(c.item));
        StepSeconds(1.1f);
        EXPECT_NEAR(c.item->transform().localScale().x, c.scale, 1e-3);
        EXPECT_FALSE(c.item->GetComponent<engine::Collider2D>()->enabled());
        // For the knife both child copies are checked, the hidden one too, since a crossing may
        // bring either into view. Both branches build a vector so that the conditional has a
        // single type.
        for (auto* sprite : c.item == knife ? std::vector<engine::GameObject*>{catKnife, crowKnife} : std::vector<engine::GameObject*>{c.item})
            EXPECT_EQ(sprite->GetComponent<engine::SpriteRenderer>()->sortingLayerName(), c.sorting);
        // The carried item's collider is off at this point, yet the right click still has to send
        // it home.
        RightClick(*c.item);
        StepSeconds(1.1f);
        EXPECT_NEAR(c.item->transform().localScale().x, 1, 1e-3) << "full size again once home";
        EXPECT_TRUE(c.item->GetComponent<engine::Collider2D>()->enabled());
    }
    // Read after the loop, when the lock key is already home again, so it also shows that putting
    // the key back does not restart the stone.
    EXPECT_FALSE(stone->enabled()) << "taking Zeri's lock key stops the secret stone's state machine";
}

// Each item is carried on the opposite world's layer before it is put back, so an item that merely
// kept its current layer would fail.
TEST_F(Level5Items, APutBackItemGoesHomeToItsOwnWorldWhereverItWasDropped) {
    struct Case {
        engine::GameObject* item;
        int carriedTo;  // the layer a crossing gave it
        int home;
    };
    for (const Case& c : {Case{chestKey, ProjectLayers::kCat, ProjectLayers::kCrow}, Case{lockKey, ProjectLayers::kCrow, ProjectLayers::kCat},
                          Case{button, ProjectLayers::kCat, ProjectLayers::kCrow}}) {
        SCOPED_TRACE(c.item->name());
        // Taken before the click, because being carried moves the item away from this place.
        const Vec3 home = c.item->transform().position();
        LeftClick(*c.item);
        StepSeconds(1.1f);
        // Stands in for a walk between the worlds. It has to come after the pick-up, while the
        // item is held.
        c.item->layer(c.carriedTo);
        RightClick(*c.item);
        // The layer is right within the click itself, while the position is checked only after the
        // 1.1 s of the way home.
        EXPECT_EQ(c.item->layer(), c.home);
        StepSeconds(1.1f);
        EXPECT_NEAR(c.item->transform().position().x, home.x, 1e-4);
        EXPECT_NEAR(c.item->transform().position().y, home.y, 1e-4);
    }
    EXPECT_EQ(lockKey->GetComponent<engine::SpriteRenderer>()->maskInteraction(), engine::SpriteMaskInteraction::VisibleOutsideMask)
        << "seen through its stone's mask again";

    // The knife dropped in the crow world: home, with its crow copy out of sight again.
    const Vec3 home = knife->transform().position();
    LeftClick(*knife);
    StepSeconds(1.1f);
    // The knife crosses by its copies' layers, not by the root's, so the crow copy is the one
    // changed here. The cat copy is left alone and must still be on kCat at the end.
    crowKnife->layer(ProjectLayers::kCrow);
    RightClick(*knife);
    StepSeconds(1.1f);
    EXPECT_NEAR(knife->transform().position().x, home.x, 1e-4);
    EXPECT_EQ(crowKnife->layer(), ProjectLayers::kHidden);
    EXPECT_EQ(catKnife->layer(), ProjectLayers::kCat);
}

// The same click on the button is tried twice, first with the chest key filling the inventory and
// then with it free, so the only difference is whether the pick-up is accepted.
TEST_F(Level5Items, TheButtonsAnimationStopsOnlyWhenItsPickUpIsTaken) {
    LeftClick(*chestKey);
    ASSERT_TRUE(inv->Holds(chestKey));
    LeftClick(*button);
    EXPECT_FALSE(inv->Holds(button)) << "the inventory is full";
    EXPECT_TRUE(buttonAnimator->enabled()) << "a refused pick-up leaves the button glowing";
    EXPECT_FALSE(Playing(sfx->PickUp));
    RightClick(*chestKey);
    StepSeconds(1.1f);

    LeftClick(*button);
    EXPECT_TRUE(inv->Holds(button));
    EXPECT_FALSE(buttonAnimator->enabled());
    EXPECT_TRUE(Playing(sfx->PickUp));
}

// Both ways of dropping run on the same button in turn, so the second pass already depends on the
// first having left it fit to be picked up.
TEST_F(Level5Items, ADroppedButtonIsBackInTheChestToBeSeenAndPickedUpAgain) {
    struct Case {
        const char* what;
        bool byPauseMenu;
    };
    auto* pauseObject = Make("Pause");
    auto* pause = pauseObject->AddComponent<PauseMenuManager>();
    pause->inventoryManager = inv;
    const Vec3 home = button->transform().position();
    for (const Case& c : {Case{"a right click", false}, Case{"the pause menu", true}}) {
        SCOPED_TRACE(c.what);
        LeftClick(*button);
        ASSERT_TRUE(inv->Holds(button));
        StepSeconds(1.1f);
        button->layer(ProjectLayers::kCat);  // carried into the cat world
        if (c.byPauseMenu) pause->ResetInventory();
        else RightClick(*button);
        // The slot is free at once, before the button has had time to travel home.
        EXPECT_FALSE(inv->inventoryIsFull);
        EXPECT_TRUE(button->activeSelf()) << "it must stay in the level";
        StepSeconds(1.1f);
        // activeSelf tells only of the button's own flag. This one would also fail if the button
        // had been left under an inactive parent.
        EXPECT_TRUE(button->activeInHierarchy());
        EXPECT_EQ(button->layer(), ProjectLayers::kCrow);
        EXPECT_NEAR(button->transform().position().x, home.x, 1e-4);
        EXPECT_NEAR(button->transform().position().y, home.y, 1e-4);
        EXPECT_TRUE(button->GetComponent<engine::Collider2D>()->enabled());
        EXPECT_TRUE(buttonAnimator->enabled()) << "glowing again where it lies";
    }
    LeftClick(*button);
    EXPECT_TRUE(inv->Holds(button)) << "picked up again";
}

// Clicks the chest four times: with nothing held, with the knife, with its key, and once more when
// it is open.
TEST_F(Level5Items, TheChestOnlyShakesWithoutItsKeyAndOpensInTheKeysOwnFrame) {
    auto* chestAnimator = Animated("Chest", "level5/Chest");
    auto* chestObject = &chestAnimator->gameObject();
    SpriteObject("Body", chestObject);
    // The order of the children matters: Body is child 0 and this is child 1, which GetChild(1)
    // reads at the end. It starts inactive, so seeing it active later means that the opening
    // showed it.
    Child(chestObject, "Button")->SetActive(false);
    // Comes after both children are in place, so that the animator binds to the finished
    // hierarchy.
    chestAnimator->Rebind();
    chestObject->AddComponent<engine::BoxCollider2D>()->size({2.4f, 2});
    auto* chest = chestObject->AddComponent<Level5LogicChest>();
    chest->Key = chestKey;
    chest->ChestAnimator = chestAnimator;
    chest->KeyInventoryAction = chestKey->GetComponent<Level5InventoryActionsChestKey>();
    StepFrames(2);

    LeftClick(*chestObject);
    EXPECT_TRUE(Playing(sfx->ChestClick));
    StepFrames(1);
    EXPECT_EQ(State(chestAnimator), "Shaking");
    StepSeconds(0.5f);
    LeftClick(*knife);  // another item carried is no key
    LeftClick(*chestObject);
    StepFrames(1);
    EXPECT_EQ(State(chestAnimator), "Shaking");
    // The knife has to leave the single slot, or the click on the key below would be refused.
    RightClick(*knife);
    StepSeconds(1.1f);

    LeftClick(*chestKey);
    StepSeconds(1.1f);
    LeftClick(*chestObject);
    EXPECT_TRUE(Playing(sfx->ChestOpen)) << "in the frame of the click";
    // No frame is stepped between the click and these checks: the key is used up and the slot
    // freed inside the click. The animator's state is read one frame later.
    EXPECT_FALSE(chestKey->activeSelf());
    EXPECT_FALSE(inv->inventoryIsFull);
    StepFrames(1);
    EXPECT_EQ(State(chestAnimator), "Opening");
    StepSeconds(1);
    EXPECT_TRUE(chestObject->GetChild(1)->activeSelf()) << "the button shows in the open chest";
    LeftClick(*chestObject);
    StepFrames(1);
    EXPECT_EQ(State(chestAnimator), "OpenShaking") << "an open chest still only shakes";
}

}  // namespace
}  // namespace game::test
