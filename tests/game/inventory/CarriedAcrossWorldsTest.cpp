/*
 * Takes a carried item through pick-up, world switch, put-back and placing, and checks which of
 * its copies is drawn and on which layers. The fixture builds an item with one child copy per
 * world; tests act on it through clicks, the crow switch event and CarriedItemProtocol::PlaceOn.
 * Moves take about a second of stepped time, so a check right after a call sees what happens at
 * once and a check 1.1 s later sees the end state. The last test drives an InventoryAsset of its
 * own, without clicks.
 */
#include "engine/content/AssetDatabase.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/object/Layers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Screen.h"
#include "game/inventory/CarriedItemPickUp.h"
#include "game/inventory/CarriedItemProtocol.h"
#include "game/inventory/InventoryAsset.h"
#include "game/inventory/TwoWorldCarriedItemActions.h"
#include "game/world/ZeriGameEvent.h"
#include "tests/game/support/LevelRigFixture.h"

namespace game::test {
namespace {

using engine::Vec3;

int Layer(const char* name) { return engine::Layers::NameToLayer(name); }

class CarriedAcrossWorldsTest : public LevelRigFixture {
protected:
    // Plain pointers into the test's world, owning nothing. The parent go is what gets clicked and
    // moved; cat and crow are its children, each with a sprite of its own.
    struct Item {
        engine::GameObject* go;
        TwoWorldCarriedItemActions* actions;
        engine::GameObject* cat;
        engine::GameObject* crow;
    };
    // The same loaded object is handed to the item's actions in MakeItem, so raising it from a
    // test reaches the item.
    ZeriGameEvent* toCrow = nullptr;

    void SetUp() override {
        LevelRigFixture::SetUp();
        toCrow = engine::AssetDatabase::Get().Load<ZeriGameEvent>("data/events/sceneSwitchToCrow");
        // A fatal failure in SetUp keeps the test body from running, so no test raises a null
        // event.
        ASSERT_NE(toCrow, nullptr);
    }
    // For objects whose component fields must be set before the first enable. The caller has to
    // switch the object on itself.
    engine::GameObject* MakeOff(const std::string& name) {
        auto* go = Make(name);
        go->SetActive(false);
        return go;
    }
    // The layer decides in which world the copy belongs, the sorting layer where it is drawn
    // there. The tests expect the latter back after carrying.
    engine::GameObject* Copy(engine::GameObject* parent, const char* name, const char* layer, const char* sorting) {
        auto* go = engine->world().CreateObject(name, parent);
        go->layer(Layer(layer));
        go->AddComponent<engine::SpriteRenderer>()->sortingLayerName(sorting);
        return go;
    }
    // The crow copy starts on the parking layer, so it belongs to neither world until a carried
    // item meets a switch to the crow world.
    Item MakeItem(Vec3 at) {
        auto* go = Make("Wheel");
        go->SetActive(false);  // as content does: its fields are set before it is first enabled
        go->layer(Layer("CAT"));
        go->transform().position(at);
        go->AddComponent<engine::BoxCollider2D>();
        auto* actions = go->AddComponent<TwoWorldCarriedItemActions>();
        go->AddComponent<CarriedItemPickUp>();
        // Braced initialisers run left to right, so CatWheel becomes the first child and CrowWheel
        // the second.
        Item item{go, actions, Copy(go, "CatWheel", "CAT", "playground"), Copy(go, "CrowWheel", TwoWorldCarriedItemActions::kParkingLayer, "midground")};
        actions->CatCopy = item.cat;
        actions->CrowCopy = item.crow;
        actions->sceneSwitchToCrow = toCrow;
        go->SetActive(true);
        // One frame lets the components start before a test clicks the item.
        StepFrames(1);
        return item;
    }
    static engine::SpriteRenderer* Sprite(engine::GameObject* go) { return go->GetComponent<engine::SpriteRenderer>(); }
};

TEST_F(CarriedAcrossWorldsTest, ACarriedItemShowsItsCrowCopyInTheCrowWorldAndParksItWhenPutBack) {
    Item item = MakeItem({-4, 1, 0});
    toCrow->RaiseEvent();
    EXPECT_EQ(item.crow->layer(), Layer(TwoWorldCarriedItemActions::kParkingLayer)) << "lying at home, nothing changes on a switch";

    // No time is stepped between this click and the checks below: the slot and both sorting layers
    // change within the click, not on arrival.
    LeftClick(*item.go);
    ASSERT_EQ(inv->inventoryObject.Get(), item.go);
    EXPECT_EQ(Sprite(item.cat)->sortingLayerName(), "UI");
    EXPECT_EQ(Sprite(item.crow)->sortingLayerName(), "UI");
    EXPECT_EQ(Sprite(item.cat)->maskInteraction(), engine::SpriteMaskInteraction::None);
    // Longer than the fly-in, so the switch finds the item at rest in the slot.
    StepSeconds(1.1f);
    toCrow->RaiseEvent();  // the start of any switch to the crow world: a character's or Space's
    EXPECT_EQ(item.crow->layer(), Layer("CROW"));
    EXPECT_EQ(item.cat->layer(), Layer("CAT")) << "the cat copy stays in its world";

    RightClick(*item.go);
    EXPECT_EQ(item.crow->layer(), Layer(TwoWorldCarriedItemActions::kParkingLayer)) << "put back: out of the crow world at once";
    // The sorting layers and the collider come back at the end of the way home, unlike the crow
    // copy's layer, which was checked before any time passed.
    StepSeconds(1.1f);
    EXPECT_NEAR(item.go->transform().position().x, -4.f, 1e-4);
    EXPECT_EQ(Sprite(item.cat)->sortingLayerName(), "playground");
    EXPECT_EQ(Sprite(item.crow)->sortingLayerName(), "midground") << "each copy gets its own layer back";
    EXPECT_TRUE(item.go->GetComponent<engine::Collider2D>()->enabled());
}

TEST_F(CarriedAcrossWorldsTest, APlacedItemLeavesOnlyItsCrowCopyOnTheTargetAndIsDoneWith) {
    Item item = MakeItem({-4, 1, 0});
    auto* target = Make("Socket");
    target->transform().position({3, -2, 0});
    LeftClick(*item.go);
    StepSeconds(1.1f);
    // Raised while the item is carried, so its crow copy is already on the CROW layer when it is
    // placed. Placing must leave it there, where a put-back would park it.
    toCrow->RaiseEvent();
    int arrived = 0;
    // Counting the calls, rather than noting that one came, also catches a completion that runs
    // twice.
    ASSERT_TRUE(CarriedItemProtocol::PlaceOn(*target, item.go, {}, [&] { ++arrived; }));
    EXPECT_FALSE(item.cat->activeSelf());
    StepSeconds(1.1f);
    EXPECT_EQ(arrived, 1);
    EXPECT_NEAR(item.go->transform().position().x, 3.f, 1e-4);
    // Asks for the whole chain of parents, so this also fails if the item itself was switched off
    // along with its cat copy.
    EXPECT_TRUE(item.crow->activeInHierarchy());
    EXPECT_EQ(item.crow->layer(), Layer("CROW"));
    EXPECT_EQ(Sprite(item.crow)->sortingLayerName(), "midground");
    // Still off after arrival, in contrast to a put-back, which turns the collider on again.
    EXPECT_FALSE(item.go->GetComponent<engine::Collider2D>()->enabled());
}

// A key put in its lock: gone from sight at once, its (unseen) move ends a second later.
struct KeyIntoLock : CarriedItemActions {
    // The completion is handed on to the hidden move, which runs it on arrival and not at the
    // moment the key vanishes.
    void OnRemoveFromInventoryToPosition(engine::GameObject* target, std::function<void()> done) override {
        PlaceHidden(target, &gameObject(), std::move(done));
    }
};

TEST_F(CarriedAcrossWorldsTest, AnItemPlacedHiddenVanishesAtOnceAndArrivesASecondLater) {
    auto* key = Make("Key");
    key->transform().position({-3, 0, 0});
    key->AddComponent<engine::SpriteRenderer>()->sortingLayerName("playground");
    key->AddComponent<engine::BoxCollider2D>();
    key->AddComponent<KeyIntoLock>();
    key->AddComponent<CarriedItemPickUp>();
    auto* lock = Make("Lock");
    lock->transform().position({2, 1, 0});
    StepFrames(1);
    LeftClick(*key);
    StepSeconds(1.1f);
    // Hidden beforehand so that the check after placing shows that PlaceOn itself brings the
    // cursor back.
    engine::Cursor::visible(false);
    int arrived = 0;
    ASSERT_TRUE(CarriedItemProtocol::PlaceOn(*lock, key, {}, [&] { ++arrived; }));
    EXPECT_FALSE(key->activeSelf());
    EXPECT_TRUE(engine::Cursor::visible());
    // The two steps bracket the end of the move: nothing at 0.9 s, arrived by 1.1 s.
    StepSeconds(0.9f);
    EXPECT_EQ(arrived, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(arrived, 1) << "the move goes on while its object is hidden";
    EXPECT_NEAR(key->transform().position().x, 2.f, 1e-3);
    EXPECT_NEAR(key->transform().localScale().x, 0.8f, 1e-3) << "used up: the shrink is not rewound";
    // A hidden item keeps its carried look to the end; the wheel placed in sight above gets its
    // own sorting layer back.
    EXPECT_EQ(key->GetComponent<engine::SpriteRenderer>()->sortingLayerName(), "UI");
    EXPECT_FALSE(key->GetComponent<engine::Collider2D>()->enabled());
}

TEST_F(CarriedAcrossWorldsTest, AnItemSeenThroughAMaskAtHomeIsDrawnWholeWhileCarriedAndPlaced) {
    auto* page = MakeOff("Page");
    page->transform().position({-3, 0, 0});
    auto* sprite = page->AddComponent<engine::SpriteRenderer>();
    sprite->maskInteraction(engine::SpriteMaskInteraction::VisibleInsideMask);  // lying in a drawer
    page->AddComponent<engine::BoxCollider2D>();
    // Set while the page is still off, so the flag is in place before the component is first
    // enabled.
    page->AddComponent<CarriedItemActions>()->unmaskWhileCarried = true;
    page->AddComponent<CarriedItemPickUp>();
    page->SetActive(true);
    auto* book = Make("Book");
    StepFrames(1);
    LeftClick(*page);
    EXPECT_EQ(sprite->maskInteraction(), engine::SpriteMaskInteraction::None) << "whole in the slot";
    StepSeconds(1.1f);
    RightClick(*page);
    StepSeconds(1.1f);
    EXPECT_EQ(sprite->maskInteraction(), engine::SpriteMaskInteraction::VisibleInsideMask) << "in the drawer again";
    // Carried a second time, now to be placed. Only the end differs from the first trip: a
    // put-back restores the mask, a placing does not.
    LeftClick(*page);
    StepSeconds(1.1f);
    ASSERT_TRUE(CarriedItemProtocol::PlaceOn(*book, page));
    StepSeconds(1.1f);
    EXPECT_EQ(sprite->maskInteraction(), engine::SpriteMaskInteraction::None) << "whole where it was placed";
}

TEST_F(CarriedAcrossWorldsTest, AnInventoryAssetWhoseItemWentWithItsSceneHasAnEmptyWorkingSlot) {
    InventoryAsset asset;
    auto* key = Make("Key");
    ASSERT_TRUE(asset.AddObjectToInventory(key));
    engine->world().Destroy(key);  // a reload (R, Retry) with the key carried
    StepFrames(1);
    auto* newKey = Make("Key");
    // Nothing has emptied the slot by hand here: the add itself must notice that the item it holds
    // is gone.
    EXPECT_TRUE(asset.AddObjectToInventory(newKey)) << "the slot of a destroyed item is free";
    EXPECT_EQ(asset.InventoryObject.Get(), newKey);
    EXPECT_TRUE(asset.RemoveObjectFromInventory());
    EXPECT_FALSE(asset.InventoryIsFull);

    ASSERT_TRUE(asset.AddObjectToInventory(newKey));
    engine->world().Destroy(newKey);
    StepFrames(1);
    // The other way to free such a slot, without adding anything. The full flag must drop here,
    // and a later removal is then refused like one from a slot that was never filled.
    asset.ForgetDestroyedItem();
    EXPECT_FALSE(asset.InventoryIsFull);
    EXPECT_FALSE(asset.RemoveObjectFromInventory()) << "already empty, and said so";
    EXPECT_TRUE(Logged("Inventory is already empty!"));
}

}  // namespace
}  // namespace game::test
