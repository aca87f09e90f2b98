/*
 * Follows the level's carried items from pick-up through put-back to use: the two keys, the wheel,
 * the desk drawer and a key kept in an inventory asset. Each test builds its own item and target,
 * clicks them, and steps time past the item's flight before the next click. Using an item on its
 * target is staged: the target reacts when the item arrives, and cameras, the cat or the crow
 * follow on timers counted from there.
 */
#include "engine/script/EngineTypes.h"
#include "game/inventory/CarriedItemPickUp.h"
#include "game/inventory/CarriedItemProtocol.h"
#include "game/inventory/InventoryAsset.h"
#include "game/levels/level3/Level3InventoryActionsCatWorldKey.h"
#include "game/levels/level3/Level3InventoryActionsCrowWorldKey.h"
#include "game/levels/level3/Level3InventoryActionsWheel.h"
#include "game/levels/level3/Level3LogicCat.h"
#include "game/levels/level3/Level3LogicCatWorldKey.h"
#include "game/levels/level3/Level3LogicCatWorldKeyPlaceHolder.h"
#include "game/levels/level3/Level3LogicCrow.h"
#include "game/levels/level3/Level3LogicCrowWorldDoor.h"
#include "game/levels/level3/Level3LogicCrowWorldKey.h"
#include "game/levels/level3/Level3LogicCrowWorldKeyPlaceHolder.h"
#include "game/levels/level3/Level3LogicDeskDrawer.h"
#include "game/levels/level3/Level3LogicWheel.h"
#include "game/levels/level3/Level3LogicWheelPlaceHolder.h"
#include "game/levels/level3/Level3WheelPuzzle.h"
#include "game/levels/level3/NewLevel3LogicCrowWorldKey.h"
#include "game/levels/level3/NewLevel3LogicCrowWorldKeyPlaceHolder.h"
#include "tests/game/level3/Level3Fixture.h"

namespace game::test {
namespace {

using engine::Vec3;

class Level3ItemsTest : public Level3Fixture {
protected:
    // Builds an inactive item with a collider and a sprite on the playground layer, then activates
    // it once both components are on it. Pick handles the clicks of the item under test and
    // Actions its inventory behaviour; the plain CarriedItemPickUp pair gives a wrong item to
    // carry.
    template <class Pick, class Actions>
    engine::GameObject* MakeKey(const std::string& name, Vec3 at) {
        auto* go = MakeOff(name);
        go->transform().position(at);
        go->AddComponent<engine::SpriteRenderer>()->sortingLayerName("playground");
        go->AddComponent<engine::BoxCollider2D>();
        go->AddComponent<Actions>();
        go->AddComponent<Pick>();
        go->SetActive(true);
        return go;
    }
    // The cat is returned inactive, with its animator and collider off. The door makes it appear,
    // so the test can tell the moment it shows from the later moment it becomes clickable.
    Level3LogicCat* MakeCat() {
        auto* catObj = MakeOff("Cat");
        auto* cat = catObj->AddComponent<Level3LogicCat>();
        cat->Cat = catObj;
        cat->CatAnimator = Animate(catObj, "Cat");
        cat->CatAnimator->enabled(false);
        cat->CatCollider = catObj->AddComponent<engine::BoxCollider2D>();
        cat->CatCollider->enabled(false);
        return cat;
    }
};

TEST_F(Level3ItemsTest, TheCrowWorldKeyVanishesIntoItsLockTheDoorOpensASecondLaterAndTheCatFollows) {
    auto* key = MakeKey<Level3LogicCrowWorldKey, Level3InventoryActionsCrowWorldKey>("CrowWorldKey", {-2, 1, 0});
    Level3LogicCat* cat = MakeCat();
    auto* doorObj = Make("Door");
    auto* door = doorObj->AddComponent<Level3LogicCrowWorldDoor>();
    door->DoorAnimator = Animate(doorObj, "CrowDoor");
    door->DoorCollider = doorObj->AddComponent<engine::BoxCollider2D>();
    door->Level3LogicCatInstance = cat;
    door->Level3CameraDirectorInstance = director;
    auto* lockObj = engine->world().CreateObject("Lock", doorObj);
    lockObj->transform().position({6.35f, 0, 0});
    auto* lock = lockObj->AddComponent<Level3LogicCrowWorldKeyPlaceHolder>();
    lock->Key = key;
    lock->LockCollider = lockObj->AddComponent<engine::BoxCollider2D>();
    lock->LogicCrowWorldDoorInstance = door;
    // An ordinary item that fits no lock, used to show that the lock checks which object is
    // carried and not just that something is.
    auto* other = MakeKey<CarriedItemPickUp, CarriedItemActions>("Paper", {0, 0, 0});
    StepFrames(1);

    // With nothing, then with the wrong item, the lock only rattles the door.
    for (engine::GameObject* carried : {static_cast<engine::GameObject*>(nullptr), other}) {
        SCOPED_TRACE(carried ? "wrong item" : "nothing");
        if (carried) LeftClick(*carried);
        LeftClick(*lock);
        // The trigger is read before any frame is stepped, because the state machine consumes it;
        // two frames later the state name shows the result.
        EXPECT_TRUE(TriggerSet(door->DoorAnimator.Get(), "DoorIsLocked"));
        StepFrames(2);
        EXPECT_EQ(door->DoorAnimator->stateName(), "Rattling");
        EXPECT_TRUE(lock->LockCollider->enabled());
        StepSeconds(0.6f);
        if (carried) RightClick(*carried);
        // Gives the paper time to fly home, so that the slot is free before the real key is
        // clicked. The empty-handed round waits equally long, which lets the rattle finish.
        StepSeconds(1.1f);
    }
    EXPECT_TRUE(director->moves.empty());

    LeftClick(*key);
    EXPECT_EQ(key->GetComponent<engine::SpriteRenderer>()->sortingLayerName(), "inventory");
    StepSeconds(1.1f);
    LeftClick(*lock);
    EXPECT_FALSE(key->activeSelf()) << "gone at once";
    // An empty slot holds the dummy object, so the key has left the inventory at the click, about
    // a second before the door opens.
    EXPECT_EQ(inv->inventoryObject.Get(), dummy);
    // The waits of 0.9 s and 0.2 s bracket the key's arrival: the lock must still be on at 0.9 s
    // and off by 1.1 s.
    StepSeconds(0.9f);
    EXPECT_TRUE(lock->LockCollider->enabled());
    StepSeconds(0.2f);
    EXPECT_FALSE(lock->LockCollider->enabled()) << "the door opens when the key has reached the lock";
    EXPECT_FALSE(door->DoorCollider->enabled());
    EXPECT_EQ(director->moves, std::vector<FrameIndex>{FrameIndex::DIRECTION_4});

    // Both lengths count from the door's opening, which fell somewhere in the 0.2 s step above.
    // The cat must therefore be hidden up to about catAfter and visible 0.1 to 0.3 s past it.
    const float catAfter = cat->CatAnimator->ClipLength(0) + Level3LogicCrowWorldDoor::kCatAfterAppearanceSeconds;
    StepSeconds(catAfter - 0.2f);
    EXPECT_FALSE(cat->Cat->activeSelf());
    StepSeconds(0.3f);
    EXPECT_TRUE(cat->Cat->activeSelf()) << "the cat appears its appearance's length and 4 s after the door opened";
    // The appearance clip has to play once more, this time on the visible cat, before its collider
    // comes on.
    StepSeconds(cat->CatAnimator->ClipLength(0) + 0.1f);
    EXPECT_TRUE(cat->CatCollider->enabled());
    EXPECT_EQ(director->Count(FrameIndex::DIRECTION_5), 1);
}

TEST_F(Level3ItemsTest, TheCatWorldKeysPetalsGoWithEveryLeftClickAndTheCrowFollowsTheKeyElevenSecondsLater) {
    auto* key = MakeOff("CatWorldKey");
    key->transform().position({-4.9f, -4.2f, 0});
    key->AddComponent<engine::SpriteRenderer>()->sortingLayerName("playground");
    key->AddComponent<engine::BoxCollider2D>();
    key->AddComponent<Level3InventoryActionsCatWorldKey>();
    auto* logic = key->AddComponent<Level3LogicCatWorldKey>();
    auto* petal = engine->world().CreateObject("Petal", key);
    // The petal is a child of the key listed in KeyMaska, so the click hides it separately while
    // the key itself stays active.
    logic->KeyMaska.push_back(petal);
    key->SetActive(true);
    auto* other = MakeKey<CarriedItemPickUp, CarriedItemActions>("Paper", {0, 0, 0});
    auto* crowObj = MakeOff("Crow");
    auto* crow = crowObj->AddComponent<Level3LogicCrow>();
    crow->Crow = crowObj;
    crow->CrowAnimator = Animate(crowObj, "Crow");
    auto* doorObj = Make("CatDoor");
    auto* door = doorObj->AddComponent<Level3LogicCatWorldKeyPlaceHolder>();
    door->Key = key;
    door->DoorAnimator = Animate(doorObj, "CatDoor");
    door->DoorCollider = doorObj->AddComponent<engine::BoxCollider2D>();
    door->Level3LogicCrowInstance = crow;
    door->Level3CameraDirectorInstance = director;
    StepFrames(1);

    LeftClick(*other);
    // The click reaches two components: the inventory refuses the key because the slot is taken,
    // yet the key's own logic still hides the petal.
    LeftClick(*key);  // refused: the paper is carried
    EXPECT_EQ(inv->inventoryObject.Get(), other);
    EXPECT_FALSE(petal->activeSelf()) << "hidden all the same";
    RightClick(*other);
    StepSeconds(1.1f);
    LeftClick(*door);
    EXPECT_TRUE(director->moves.empty()) << "the door ignores empty hands";

    // This take and put-back restores the petal, which the refused click had left hidden. The key
    // is then taken again, as the door needs it in hand.
    LeftClick(*key);
    StepSeconds(1.1f);
    RightClick(*key);
    EXPECT_TRUE(petal->activeSelf()) << "back with the key as it flies home";
    StepSeconds(1.1f);
    LeftClick(*key);
    StepSeconds(1.1f);
    LeftClick(*door);
    // Checks at 0.95 s and 1.1 s after the click, either side of the key's arrival. The door stays
    // closed while the key is still flying.
    StepSeconds(0.95f);
    EXPECT_EQ(door->DoorAnimator->stateName(), "Closed");
    StepSeconds(0.15f);
    EXPECT_EQ(door->DoorAnimator->stateName(), "Opening");
    EXPECT_EQ(director->moves, std::vector<FrameIndex>{FrameIndex::DIRECTION_10});
    director->moveSeconds = 30;  // the crow comes at 11 s whatever the camera does
    // The door opened within the last 0.15 s step, so this wait ends at most at kCrowSeconds -
    // 0.05 and the next one at least 0.1 s past it.
    StepSeconds(Level3LogicCatWorldKeyPlaceHolder::kCrowSeconds - 0.2f);
    EXPECT_FALSE(crowObj->activeSelf());
    StepSeconds(0.3f);
    EXPECT_TRUE(crowObj->activeSelf());
}

TEST_F(Level3ItemsTest, TheWheelSpinsAgainWhenPutBackAndStaysStillInItsSocket) {
    auto* wheelPuzzle = Make("WheelPuzzle")->AddComponent<Level3WheelPuzzle>();
    auto* wheel = MakeOff("Wheel");
    OnLayer(wheel, "CAT");
    wheel->transform().position({9.65f, -0.5f, 0});
    wheel->AddComponent<engine::BoxCollider2D>();
    auto* actions = wheel->AddComponent<Level3InventoryActionsWheel>();
    wheel->AddComponent<Level3LogicWheel>();
    auto* head = engine->world().CreateObject("Head", wheel);
    // The animator sits on the head, the parent of both world copies, so switching this one
    // component off stops the spin whichever copy is showing.
    actions->PinAnimator = Animate(head, "PinSpin");
    auto* cat = engine->world().CreateObject("CatWheel", head);
    OnLayer(cat, "CAT");
    cat->AddComponent<engine::SpriteRenderer>();
    auto* crow = engine->world().CreateObject("CrowWheel", head);
    // The crow copy starts on the hidden layer, as the wheel is first seen in the cat world. The
    // switch event later swaps which copy is shown.
    OnLayer(crow, "HIDDEN");
    crow->AddComponent<engine::SpriteRenderer>();
    actions->CatCopy = cat;
    actions->CrowCopy = crow;
    actions->sceneSwitchToCrow = toCrow;
    wheel->SetActive(true);
    auto* socket = Make("WheelSocket");
    socket->transform().position({-4.6f, -1.45f, 0});
    socket->AddComponent<engine::BoxCollider2D>();
    socket->AddComponent<Level3LogicWheelPlaceHolder>()->Wheel = wheel;
    StepFrames(1);

    LeftClick(*socket);
    EXPECT_FALSE(wheelPuzzle->WheelIsInRightPlace) << "an empty-handed click does nothing";
    LeftClick(*wheel);
    EXPECT_FALSE(actions->PinAnimator->enabled()) << "carried, it stops spinning";
    StepSeconds(1.1f);
    RightClick(*wheel);
    EXPECT_TRUE(actions->PinAnimator->enabled()) << "put back, it spins again";
    StepSeconds(1.1f);
    LeftClick(*wheel);
    StepSeconds(1.1f);
    // Raises the event directly. No switch driver exists in this test, so the swap of copies comes
    // from the wheel's own listening and not from a dissolve.
    toCrow->RaiseEvent();  // carried into the crow world
    LeftClick(*socket);
    StepSeconds(1.1f);
    EXPECT_TRUE(wheelPuzzle->WheelIsInRightPlace);
    EXPECT_FALSE(socket->GetComponent<engine::Collider2D>()->enabled());
    // The put-back above turned the spin on again, so this shows that landing in the socket is
    // treated differently from landing at home.
    EXPECT_FALSE(actions->PinAnimator->enabled()) << "set in its socket it stays still";
    EXPECT_FALSE(cat->activeSelf());
    EXPECT_TRUE(crow->activeInHierarchy());
    EXPECT_NEAR(wheel->transform().position().x, -4.6f, 1e-4);
}

TEST_F(Level3ItemsTest, TheDeskDrawerIgnoresClicksForTheLengthOfTheStateItWasClickedIn) {
    engine::RegisterEngineTypes();  // its clips move its collider, a reflected engine field
    engine::RegisterLateAnimProperties();
    auto* drawerObj = Make("DeskDrawer");
    drawerObj->AddComponent<engine::BoxCollider2D>();
    auto* drawer = drawerObj->AddComponent<Level3LogicDeskDrawer>();
    drawer->DrawerAnimator = Animate(drawerObj, "DeskDrawer");
    StepFrames(1);
    // Has to be read before the click: two frames later the current state is Opening, and its
    // length is not the one the drawer waits for.
    const float closedLength = drawer->DrawerAnimator->GetCurrentAnimatorStateInfo(0).length;
    // Keeps the wait of closedLength - 0.1 below well above zero, so the check that the drawer is
    // still busy means something.
    ASSERT_GT(closedLength, 0.5f);
    LeftClick(*drawer);
    StepFrames(2);
    EXPECT_EQ(drawer->DrawerAnimator->stateName(), "Opening");
    LeftClick(*drawer);  // refused while the drawer moves
    StepSeconds(closedLength - 0.1f);
    EXPECT_FALSE(drawer->InteractionIsCompleted);
    StepSeconds(0.2f);
    EXPECT_TRUE(drawer->InteractionIsCompleted);
    EXPECT_EQ(drawer->DrawerAnimator->stateName(), "Open") << "the refused click did not shut it";
    EXPECT_NEAR(drawerObj->GetComponent<engine::BoxCollider2D>()->size().y, 0.55f, 1e-3) << "open, it answers on its front";
}

TEST_F(Level3ItemsTest, TheInventoryAssetKeyIsFreeAgainAfterAReloadWhileItWasCarried) {
    // Declared outside the loop so that the second round meets the slot just as the first left it.
    // It must also outlive both rounds' objects, which hold pointers to it.
    InventoryAsset slot;  // a data asset: it outlives the scene
    InventoryAsset* asset = &slot;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        auto* key = MakeOff("Key");
        key->AddComponent<engine::BoxCollider2D>();
        auto* actions = key->AddComponent<Level3InventoryActionsCrowWorldKey>();
        auto* logic = key->AddComponent<NewLevel3LogicCrowWorldKey>();
        logic->Inventory = asset;
        logic->KeyInventoryActions = actions;
        key->SetActive(true);
        auto* lockObj = Make("Lock");
        auto* lock = lockObj->AddComponent<NewLevel3LogicCrowWorldKeyPlaceHolder>();
        lock->Key = key;
        lock->LockCollider = lockObj->AddComponent<engine::BoxCollider2D>();
        lock->Inventory = asset;
        lock->KeyInventoryActions = actions;
        StepFrames(1);
        LeftClick(*key);
        ASSERT_TRUE(asset->InventoryIsFull) << "the key is taken, the slot working";
        EXPECT_EQ(asset->InventoryObject.Get(), key);
        // Round 0 skips the lock and destroys the key while the slot still names it. Round 1 has
        // to take a new key despite that, then uses it on the lock and finds the slot emptied.
        if (round == 1) {
            LeftClick(*lock);
            StepSeconds(1.1f);
            EXPECT_FALSE(lock->LockCollider->enabled());
            EXPECT_FALSE(asset->InventoryIsFull);
        }
        // The scene goes (R) with the key in the asset's slot.
        engine->world().Destroy(key);
        engine->world().Destroy(lockObj);
        // Steps a frame after the destroy calls, before the next round builds objects with the
        // same names.
        StepFrames(1);
    }
}

}  // namespace
}  // namespace game::test
