/*
 * Checks the one-slot inventory from the click to the item's resting place: the flight to the
 * slot, the way home, refusals, placing on a target and the menu that follows the slot. Tests
 * click objects in the level rig, step time, and read the item's transform, sorting layer and
 * collider beside the manager's current object, which is a dummy while nothing is carried. The
 * slot changes within the click, while flights take about a second, so 1.1 s reaches their end.
 * The last test needs no rig and drives InventoryAsset alone.
 */
#include "engine/anim/AnimController.h"
#include "engine/content/AssetRoots.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Screen.h"
#include "engine/tween/TweenSystem.h"
#include "game/camera/CameraPan.h"
#include "game/inventory/CarriedItemProtocol.h"
#include "game/inventory/InventoryAsset.h"
#include "game/inventory/InventoryManager.h"
#include "game/inventory/InventoryMenuManager.h"
#include "game/inventory/SandboxInventoryActionsKey.h"
#include "game/inventory/SandboxLogicKey.h"
#include "game/inventory/SandboxLogicLock.h"
#include "game/world/SceneSelectionManager.h"
#include "tests/game/support/LevelRigFixture.h"

namespace game::test {
namespace {

using engine::Vec3;

// Both transitions need the ChangeInventory trigger together with the bool, "!" meaning false.
// Setting the bool alone moves nothing, so the menu must do both on each change for the state to
// follow the slot.
constexpr const char* kMenuController = R"({
  "parameters": [{"name": "IsInventoryOpen", "type": "bool"}, {"name": "ChangeInventory", "type": "trigger"}],
  "states": [{"name": "Closed", "transitions": [{"to": "Open", "when": ["ChangeInventory", "IsInventoryOpen"]}]},
             {"name": "Open", "transitions": [{"to": "Closed", "when": ["ChangeInventory", "!IsInventoryOpen"]}]}]
})";

class InventoryTest : public LevelRigFixture {
protected:
    // Pointers to the parts that the tests read again and again; the world's objects own them.
    struct Key {
        engine::GameObject* go;
        SandboxInventoryActionsKey* actions;
        engine::Collider2D* collider;
        engine::SpriteRenderer* sprite;
    };
    // The position is set before the frame is stepped, so the given point is the home that gets
    // recorded. Changes a test makes afterwards reach a key that has already started.
    Key MakeKey(const std::string& name, Vec3 at) {
        auto* go = Make(name);
        go->transform().position(at);
        auto* sprite = go->AddComponent<engine::SpriteRenderer>();
        sprite->sortingLayerName("playground");
        auto* collider = go->AddComponent<engine::BoxCollider2D>();
        auto* actions = go->AddComponent<SandboxInventoryActionsKey>();
        go->AddComponent<SandboxLogicKey>();
        StepFrames(1);  // started: home recorded, collider found
        return {go, actions, collider, sprite};
    }
    // The item's place as a fraction of the camera's view. In these terms the slot stays at (0.95,
    // 0.0725) wherever the camera stands, while its world position changes.
    Vec3 Viewport(engine::GameObject& go) { return cam->WorldToViewportPoint(go.transform().position()); }
};

TEST_F(InventoryTest, PutBackIsFullSizeAtOnceAndTravelsToTheLatestHome) {
    Key key = MakeKey("Key", {-5, 1.5f, 0});
    LeftClick(*key.go);
    EXPECT_EQ(inv->inventoryObject.Get(), key.go);
    EXPECT_FALSE(key.collider->enabled());
    EXPECT_EQ(key.sprite->sortingLayerName(), "UI");
    StepSeconds(1.1f);
    EXPECT_NEAR(key.go->transform().localScale().x, 0.8f, 1e-3);
    EXPECT_NEAR(Viewport(*key.go).x, 0.95f, 1e-3);
    EXPECT_NEAR(Viewport(*key.go).y, 0.0725f, 1e-3);

    engine::Cursor::visible(false);  // a camera direction had hidden it
    RightClick(*key.go);
    EXPECT_TRUE(engine::Cursor::visible());
    EXPECT_EQ(inv->inventoryObject.Get(), dummy);
    StepFrames(1);
    EXPECT_FLOAT_EQ(key.go->transform().localScale().x, 1) << "full size from the first frame of the return";
    StepSeconds(0.5f);
    EXPECT_GT(key.go->transform().position().x, -5.1f) << "still on its way home";
    EXPECT_EQ(key.sprite->sortingLayerName(), "UI");
    // With the 0.5 s above this passes the one second of the return. Only now are the sorting
    // layer and the collider given back.
    StepSeconds(0.6f);
    EXPECT_NEAR(key.go->transform().position().x, -5, 1e-4);
    EXPECT_EQ(key.sprite->sortingLayerName(), "playground");
    EXPECT_TRUE(key.collider->enabled());

    key.go->transform().position({2, -1, 0});  // somewhere else before the next pick-up
    // The pick-up must take (2, -1) as the new home. A home recorded just once, at the start,
    // would send the key back to (-5, 1.5).
    LeftClick(*key.go);
    StepSeconds(1.1f);
    RightClick(*key.go);
    StepSeconds(1.1f);
    EXPECT_NEAR(key.go->transform().position().x, 2, 1e-4);
    EXPECT_NEAR(key.go->transform().position().y, -1, 1e-4);
}

TEST_F(InventoryTest, AnItemTooLargeForTheSlotShrinksToFitItOthersTakeTheCarriedScale) {
    // Set before the sprite is loaded by name below; the fixture folder is listed ahead of the
    // assets.
    engine::AssetRoots::Set({std::string(ZERI_SOURCE_DIR) + "/tests/fixtures/game", std::string(ZERI_SOURCE_DIR) + "/assets"});
    // The orthographic size is half the height of the view, so twice that is the full height in
    // world units; the slot takes a fixed share of it. A size of 5, for instance, gives a view 10
    // units high.
    const float slot = 2 * cam->orthographicSize() * InventoryManager::kSlotViewportHeight;
    struct Case {
        const char* what;
        float homeScale;  // of a one-unit square
        float carriedExtent;
    };
    // The square is one unit wide, so its scale is also its width. At scale 1 the carried width is
    // 0.8 x 1 = 0.8. At scale 4 that rule would give 3.2 units, so the limit set by the slot
    // decides instead.
    const Case cases[] = {
        {"a small key: 0.8 of itself", 1, 0.8f},
        {"a large drawing: 0.8 of the slot", 4, CarriedItemActions::kSlotFill * slot},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Key key = MakeKey(c.what, {-3, 1, 0});
        key.sprite->sprite("art/square");
        // The scale is set after MakeKey has started the key. In the second case the size restored
        // at home must therefore be 4, not the 1 it started with.
        key.go->transform().localScale({c.homeScale, c.homeScale, 1});
        StepFrames(1);
        LeftClick(*key.go);
        StepSeconds(1.1f);
        // Measured on the sprite's bounds in the world, since the transform's scale alone does not
        // tell how large the item is drawn.
        EXPECT_NEAR(key.sprite->bounds().Size().x, c.carriedExtent, 1e-3);
        RightClick(*key.go);
        StepSeconds(1.1f);
        EXPECT_FLOAT_EQ(key.go->transform().localScale().x, c.homeScale) << "its own size again at home";
    }
}

// A packing box drawn by its children alone (its front and its crow copy beside it) is measured by
// all of them: taken as one small sprite it would spill over the slot and off the window.
TEST_F(InventoryTest, AnItemDrawnByItsChildrenIsFittedByAllOfThem) {
    engine::AssetRoots::Set({std::string(ZERI_SOURCE_DIR) + "/tests/fixtures/game", std::string(ZERI_SOURCE_DIR) + "/assets"});
    const float slot = 2 * cam->orthographicSize() * InventoryManager::kSlotViewportHeight;
    auto* box = Make("Box");
    box->transform().position({-3, 1, 0});
    box->transform().localScale({2, 2, 1});
    box->AddComponent<engine::BoxCollider2D>();
    box->AddComponent<SandboxInventoryActionsKey>();
    box->AddComponent<SandboxLogicKey>();
    std::vector<engine::SpriteRenderer*> parts;
    // Two one-unit squares centred at -0.5 and 0.5 span -1 to 1, which is 2 units inside the box.
    // The box's own scale of 2 makes that 4 in the world.
    for (float x : {-0.5f, 0.5f}) {
        auto* part = engine->world().CreateObject("Part", box);
        part->transform().localPosition({x, 0, 0});
        parts.push_back(part->AddComponent<engine::SpriteRenderer>());
        parts.back()->sprite("art/square");
    }
    // From the left edge of the first part to the right edge of the second, read afresh at each
    // call because the box is scaled while carried.
    auto width = [&] { return parts[1]->bounds().max.x - parts[0]->bounds().min.x; };
    StepFrames(1);
    // Checks the set-up, so that a wrong starting width is not mistaken for a wrong fit.
    ASSERT_NEAR(width(), 4, 1e-3);
    LeftClick(*box);
    StepSeconds(1.1f);
    // A fit by one part alone would leave the whole box twice this wide.
    EXPECT_NEAR(width(), CarriedItemActions::kSlotFill * slot, 1e-3);
    RightClick(*box);
    StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(box->transform().localScale().x, 2) << "its own size again at home";
}

TEST_F(InventoryTest, APickUpWhileCarryingIsRefusedAndLeavesBothItemsAlone) {
    Key first = MakeKey("Key", {-5, 1.5f, 0});
    Key second = MakeKey("Other", {3, 0, 0});
    LeftClick(*first.go);
    // Clicked while the first key is still flying: the slot counts as taken from the pick-up, not
    // from the arrival.
    LeftClick(*second.go);
    EXPECT_TRUE(Logged("SceneSelection, Inventory is full! Can't add new objects."));
    EXPECT_EQ(inv->inventoryObject.Get(), first.go);
    EXPECT_TRUE(second.collider->enabled());
    EXPECT_EQ(second.sprite->sortingLayerName(), "playground");
    // Time for a whole flight, so that a move wrongly started for the second key would show in its
    // position.
    StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(second.go->transform().position().x, 3);
}

TEST_F(InventoryTest, RemovingFromAnEmptySlotIsRefusedWithoutSound) {
    EXPECT_EQ(inv->inventoryObject.Get(), dummy);
    // A refusal shows in two ways, the false result and the log entry.
    EXPECT_FALSE(inv->RemoveObjectFromInventory());
    EXPECT_TRUE(Logged("SceneSelection, Inventory is already empty!"));
    Key key = MakeKey("Key", {-5, 1.5f, 0});
    RightClick(*key.go);  // not carried
    EXPECT_TRUE(key.collider->enabled());
    // A return flight would be a tween on the key, so none may be running after a right click on a
    // key that is not carried.
    EXPECT_FALSE(engine::Tweens::IsTweening(*key.go));
}

TEST_F(InventoryTest, ACarriedItemKeepsItsScreenPlaceWhileTheCameraMoves) {
    Key key = MakeKey("Key", {-5, 1.5f, 0});
    LeftClick(*key.go);
    StepSeconds(1.1f);
    // A static flag that tells a carried item at rest in the slot from one still flying in.
    EXPECT_TRUE(InventoryManager::objectMovedToInventory);
    // Following the camera may change x and y only; a changed depth could alter what the item is
    // drawn in front of.
    float z = key.go->transform().position().z;
    for (Vec3 to : {Vec3{4, 2, -10}, Vec3{-7, -3, -10}}) {
        cam->transform().position(to);
        // A single frame has to be enough to catch up, however far the camera jumped.
        StepFrames(1);
        EXPECT_NEAR(Viewport(*key.go).x, 0.95f, 1e-4);
        EXPECT_NEAR(Viewport(*key.go).y, 0.0725f, 1e-4);
        EXPECT_FLOAT_EQ(key.go->transform().position().z, z);
    }
}

TEST_F(InventoryTest, PutBackInTheSameFrameAsThePickUpLeavesTheItemAsItWas) {
    Key key = MakeKey("Key", {-5, 1.5f, 0});
    key.go->transform().localScale({2, 2, 1});
    LeftClick(*key.go);
    RightClick(*key.go);  // before the shrink or the fly-in has moved anything
    // Longer than any of the moves involved, so a shrink or fly-in left running by the put-back
    // would have changed the scale or the position by the time of the checks.
    StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(key.go->transform().localScale().x, 2);
    EXPECT_FLOAT_EQ(key.go->transform().position().x, -5);
    EXPECT_TRUE(key.collider->enabled());
}

TEST_F(InventoryTest, PutBackDuringTheFlyInNeverMarksTheEmptySlotArrived) {
    Key key = MakeKey("Key", {-5, 1.5f, 0});
    LeftClick(*key.go);
    StepSeconds(0.3f);
    RightClick(*key.go);
    // 0.3 s and 1.2 s together go past the second at which the fly-in would have ended. If its
    // completion still ran, it would set the flag with only the dummy in the slot.
    StepSeconds(1.2f);
    EXPECT_FALSE(InventoryManager::objectMovedToInventory);
    EXPECT_NEAR(key.go->transform().position().x, -5, 1e-4);
}

TEST_F(InventoryTest, APlacedKeyStaysOnTheLockAndCannotBeClickedAgain) {
    Key key = MakeKey("Key", {-5, 1.5f, 0});
    Key stranger = MakeKey("Stranger", {0, 3, 0});
    auto* lockObj = Make("Lock");
    lockObj->transform().position({5, 0.5f, 0});
    lockObj->AddComponent<engine::SpriteRenderer>();
    auto* lock = lockObj->AddComponent<SandboxLogicLock>();
    // The lock is tied to this one object, so the stranger is refused although it is built from
    // the same components.
    lock->expectedItem = key.go;

    LeftClick(*lockObj);  // nothing carried
    LeftClick(*stranger.go);
    LeftClick(*lockObj);  // the wrong item
    // A refused item stays carried, so the player can put it back or try it elsewhere.
    EXPECT_EQ(inv->inventoryObject.Get(), stranger.go);
    RightClick(*stranger.go);
    StepSeconds(1.1f);

    LeftClick(*key.go);
    StepSeconds(1.1f);
    LeftClick(*lockObj);
    EXPECT_EQ(inv->inventoryObject.Get(), dummy);
    // The slot is free as soon as the lock is clicked, but the lock opens when the key arrives.
    // Code that reacts to the unlocking must not take the empty slot as its sign.
    EXPECT_FALSE(lock->isOpen);
    StepSeconds(1.1f);
    EXPECT_TRUE(lock->isOpen);
    EXPECT_TRUE(Logged("Lock, unlocked"));
    EXPECT_NEAR(key.go->transform().position().x, 5, 1e-4);
    // Placing restores the full size and the sorting layer as a put-back does; the collider stays
    // off, which is the difference the last click relies on.
    EXPECT_FLOAT_EQ(key.go->transform().localScale().x, 1);
    EXPECT_EQ(key.sprite->sortingLayerName(), "playground");
    EXPECT_FALSE(key.collider->enabled());
    LeftClick(*key.go);
    EXPECT_EQ(inv->inventoryObject.Get(), dummy) << "a placed key is not picked up again";
}

// An item used up where it is placed, as the keys and pencils that vanish into their target.
struct VanishingItem : CarriedItemActions {
    void OnRemoveFromInventoryToPosition(engine::GameObject*, std::function<void()> done) override {
        // The target is ignored, as nothing travels to it. The completion runs inside this call,
        // so whatever the caller does after placing comes later than the completion.
        PlaceWithoutMove(&gameObject(), done);
    }
};

TEST_F(InventoryTest, AnItemPlacedWithoutAMoveVanishesAndCompletesInTheSameFrame) {
    auto* item = Make("Pencil");
    item->transform().position({-3, 0, 0});
    item->AddComponent<engine::SpriteRenderer>()->sortingLayerName("playground");
    item->AddComponent<engine::BoxCollider2D>();
    item->AddComponent<VanishingItem>();
    item->AddComponent<SandboxLogicKey>();
    auto* target = Make("Monster");
    StepFrames(1);
    LeftClick(*item);
    StepSeconds(1.1f);
    engine::Cursor::visible(false);  // a camera direction had hidden it
    int completed = 0;
    EXPECT_TRUE(CarriedItemProtocol::PlaceOn(*target, item, {}, [&] { ++completed; }));
    // No time has been stepped since PlaceOn, so the completion must have run before it returned.
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(item->activeSelf());
    EXPECT_TRUE(engine::Cursor::visible());
    EXPECT_EQ(inv->inventoryObject.Get(), dummy);
}

TEST_F(InventoryTest, MenuOpensAndClosesWithEachChangeAndEmptiesLikeARightClick) {
    auto* menuObj = Make("InventoryMenu");
    auto* animator = menuObj->AddComponent<engine::AnimatorComponent>();
    auto parsed = engine::ParseAnimController(kMenuController, "InventoryMenu.json");
    // A controller that fails to parse ends the test here with the parser's message, before the
    // animator gets it.
    ASSERT_TRUE(parsed) << parsed.error;
    animator->SetController(parsed.controller);
    auto* menu = menuObj->AddComponent<InventoryMenuManager>();
    menu->inventoryManager = inv;
    menu->InventoryAnimator = animator;

    menu->MakeInventoryEmpty();  // nothing carried: nothing happens, not even a refusal
    // The manager logs a refusal when asked to empty an empty slot, so silence shows that the menu
    // did not ask it.
    EXPECT_FALSE(Logged("Inventory is already empty!"));
    Key key = MakeKey("Key", {-5, 1.5f, 0});
    LeftClick(*key.go);
    // The animator takes its transitions when a frame is stepped, so the state name is read after
    // one.
    StepFrames(1);
    EXPECT_TRUE(animator->GetBool("IsInventoryOpen"));
    EXPECT_EQ(animator->stateName(), "Open");
    menu->MakeInventoryEmpty();
    EXPECT_EQ(inv->inventoryObject.Get(), dummy);
    StepFrames(1);
    EXPECT_EQ(animator->stateName(), "Closed");
    StepSeconds(1.1f);
    // The key has gone home and can be clicked again: emptying by the menu runs the whole put-back
    // and does not just clear the slot.
    EXPECT_TRUE(key.collider->enabled());
}

TEST_F(InventoryTest, MenuCanvasFollowsTheWorldSwitchEventsWhileEnabled) {
    // The menu is handed no camera of its own; the pan holds the two that the canvas is expected
    // to switch between.
    auto* worlds = Make("Pan")->AddComponent<CameraPan>();
    worlds->catCamera = cam;
    auto* crow = Make("CrowCamera")->AddComponent<engine::Camera>();
    worlds->crowCamera = crow;
    auto* toCat = engine::AssetDatabase::Get().Load<ZeriGameEvent>("data/events/sceneSwitchToCat");
    auto* toCrow = engine::AssetDatabase::Get().Load<ZeriGameEvent>("data/events/sceneSwitchToCrow");
    ASSERT_TRUE(toCat && toCrow);
    auto* menuObj = Make("InventoryMenu");
    // Kept off until the canvas and both events are set, because the menu listens to them only
    // while enabled.
    menuObj->SetActive(false);
    auto* canvas = menuObj->AddComponent<engine::ui::Canvas>();
    auto* menu = menuObj->AddComponent<InventoryMenuManager>();
    menu->InventoryCanvas = canvas;
    menu->sceneSwitchToCat = toCat;
    menu->sceneSwitchToCrow = toCrow;
    menuObj->SetActive(true);
    toCrow->RaiseEvent();
    EXPECT_EQ(canvas->worldCamera.Get(), crow);
    toCat->RaiseEvent();
    EXPECT_EQ(canvas->worldCamera.Get(), cam);
    menuObj->SetActive(false);
    toCrow->RaiseEvent();
    // The canvas keeps the camera of the last event heard; disabling does not clear it.
    EXPECT_EQ(canvas->worldCamera.Get(), cam) << "a disabled menu no longer listens";
}

TEST(InventoryAssetTest, OneSlotRuleWithoutTheManager) {
    InventoryAsset asset;
    // One request to the slot and its expected outcome; a null log means that nothing may be
    // logged.
    struct Step {
        bool add;
        bool result;
        const char* log;
    };
    // All steps run on the same asset, so their order matters: removing from empty is refused, the
    // first add fills the slot, the second is refused, and the last removal empties it again.
    const Step steps[] = {{false, false, "Inventory is already empty!"}, {true, true, nullptr},
                          {true, false, "Inventory is full! Can't add new objects."}, {false, true, nullptr}};
    int i = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(i++);
        // Marks the current end of the log, so that each step is judged by its own entries and not
        // by those of earlier steps.
        auto before = engine::Log::LastSeq();
        // Null is added on purpose: the slot counts as full after a successful add even though it
        // holds no object, so fullness cannot be read from the pointer.
        EXPECT_EQ(s.add ? asset.AddObjectToInventory(nullptr) : asset.RemoveObjectFromInventory(), s.result);
        auto lines = engine::Log::RecordSince(before);
        if (s.log) {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0].text, s.log);
        } else {
            EXPECT_TRUE(lines.empty());
        }
    }
    EXPECT_FALSE(asset.InventoryIsFull);
}

}  // namespace
}  // namespace game::test
