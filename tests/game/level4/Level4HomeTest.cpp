// The new home: furniture carried to its places (the staged placement, the moving-house count),
// Zeri packing herself once, her box carried to the boxes' place and the outro that follows, the
// boxes opened there, and the lamp light and the computer.

#include "engine/anim/AnimatorComponent.h"
#include "engine/content/AssetDatabase.h"
#include "engine/event/EventList.h"
#include "engine/persist/DataFolder.h"
#include "game/core/GameSettings.h"
#include "game/levels/level4/Level4CrowWorldBoxesPlaceHolder.h"
#include "game/levels/level4/Level4InventoryActionsCatWorldBox.h"
#include "game/levels/level4/Level4InventoryActionsCrowWorldItem.h"
#include "game/levels/level4/Level4LogicCat.h"
#include "game/levels/level4/Level4LogicCrowWorldBoxes.h"
#include "game/levels/level4/Level4LogicCrowWorldItem.h"
#include "game/levels/level4/Level4LogicItemPlaceHolder.h"
#include "game/levels/level4/Level4LogicLampLightOnTable.h"
#include "game/levels/level4/Level4LogicZeriBox.h"
#include "game/levels/level4/Level4MovingPuzzle.h"
#include "game/levels/level4/Level4Outro.h"
#include "game/levels/level4/Levl4LogicComputer.h"
#include "game/world/EndOfLevelEvent.h"
#include "game/world/ProjectLayers.h"
#include "tests/game/level4/Level4Fixture.h"

namespace game::test {
namespace {

using engine::Vec3;

// Supplies the moving puzzle, Zeri's animator and builders for furniture and its places.
// PlacedFurnitures and MovingPuzzleIsSolved are static and so belong to no single puzzle object;
// tests that expect an exact count rely on it being zero when SetUp ends.
class Level4Home : public Level4Fixture {
protected:
    Level4MovingPuzzle* puzzle = nullptr;
    engine::AnimatorComponent* zeri = nullptr;

    void SetUp() override {
        Level4Fixture::SetUp();
        auto* zeriObject = SpriteObject("Zeri");
        zeri = zeriObject->AddComponent<engine::AnimatorComponent>();
        zeri->controller("level4/Zeri");
        puzzle = Make("MovingPuzzle")->AddComponent<Level4MovingPuzzle>();
        puzzle->cameraDirector = director;
        puzzle->ZeriAnimator = zeri;
        // The rope starts active, and the end of the packing hides it.
        puzzle->ZeriRope = Make("Rope");
        // The puzzle gets a frame before any test writes its static count or flag.
        StepFrames(1);
    }

    /// A piece of furniture lying at `at`, its sprite on a child.
    engine::GameObject* MakeItem(const std::string& name, Vec3 at) {
        // The collider sits on the root and the sprite on the first child, which the tests fetch
        // with GetChild(0) to read its sorting layer. Add no child before it.
        auto* go = Target(name, at);
        go->layer(ProjectLayers::kCrow);
        SpriteObject("Sprite", go, "playground");
        auto* carried = go->AddComponent<Level4InventoryActionsCrowWorldItem>();
        // The piece is its own carried object, so hiding or moving Item affects the whole piece
        // with its sprite.
        carried->Item = go;
        carried->ItemCollider = go->GetComponent<engine::Collider2D>();
        go->AddComponent<Level4LogicCrowWorldItem>();
        auto* sway = go->AddComponent<engine::AnimatorComponent>();
        sway->controller("level4/FurnitureItem");
        return go;
    }
    // Borrowed pointers to the parts of a place that a test checks; the world's objects stay where
    // they are.
    struct Place {
        Level4LogicItemPlaceHolder* holder;
        engine::GameObject* inPlace;
        engine::AnimatorComponent* ink;
    };
    /// One place of the home for `item`, its event bound to `sequence` with index 0.
    Place MakePlace(const std::string& name, engine::GameObject* item, const char* sequence) {
        // The holder's lists run in parallel: entry 0 of each describes the same piece, namely the
        // item, its standing copy, its sway animator, its ink and its event. A second piece would
        // need an entry in all five.
        auto* go = Target(name, {2, 0, 0});
        auto* holder = go->AddComponent<Level4LogicItemPlaceHolder>();
        holder->cameraDirector = director;
        auto* inPlace = Child(go, "InPlace");
        // The standing copy is a separate object from the carried piece, hidden until the
        // placement has run its course.
        inPlace->SetActive(false);
        auto* inkObject = SpriteObject("Ink", go);
        auto* ink = inkObject->AddComponent<engine::AnimatorComponent>();
        ink->controller("level4/Ink");
        holder->Items = {item};
        holder->ItemsInPlace = {inPlace};
        holder->ItemsAnimator = {item->GetComponent<engine::AnimatorComponent>()};
        holder->InkAnimator = {ink};
        engine::EventList<int> event;
        // The event finds its method by name, so `sequence` must match a method of the holder
        // exactly. The bound 0 is the index into the lists above.
        event.persistent.push_back({engine::Ref<engine::Object>(holder), sequence, engine::Value(0)});
        holder->InkDisappearanceEvent = {event};
        return {holder, inPlace, ink};
    }
    // Picks the item up and waits until it has settled in the inventory, with its carried size and
    // sorting layer.
    void Carry(engine::GameObject* item) {
        LeftClick(*item);
        StepSeconds(1.2f);
    }
};

TEST_F(Level4Home, APlacedPieceOfFurnitureVanishesAtOnceAndStandsThere2sAfterTheZoomIn) {
    auto* lamp = MakeItem("Lamp", {-3, -2, 0});
    Place place = MakePlace("LampPlace", lamp, "ExecuteLampPlacementActions");
    StepFrames(1);
    Carry(lamp);
    ASSERT_EQ(inv->inventoryObject.Get(), lamp);
    // The carried piece is shrunk to 0.6 and drawn on the UI layer while it is held.
    EXPECT_NEAR(lamp->transform().localScale().x, 0.6f, 0.01f);
    EXPECT_EQ(lamp->GetChild(0)->GetComponent<engine::SpriteRenderer>()->sortingLayerName(), "UI");

    LeftClick(place.holder->gameObject());
    // No time is stepped between the click and these checks, so the hiding, the emptied inventory,
    // the count and the first camera move must all happen within the click.
    EXPECT_FALSE(lamp->activeSelf()) << "the carried piece vanishes at once";
    EXPECT_FALSE(inv->inventoryIsFull);
    EXPECT_EQ(Level4MovingPuzzle::PlacedFurnitures, 1) << "counted at once";
    EXPECT_FALSE(lamp->GetComponent<engine::AnimatorComponent>()->enabled());
    ASSERT_EQ(director->moves, std::vector<FrameIndex>{FrameIndex::DIRECTION_2});

    StepSeconds(1.1f);  // the zoom-in completes
    EXPECT_TRUE(Playing(sfx->darknessVanish));
    StepFrames(2);
    EXPECT_EQ(place.ink->stateName(), "Vanishing");
    EXPECT_FALSE(place.inPlace->activeSelf());
    // The two checks come about 1.8 s and 2.1 s after the zoom-in was seen done, so the wait of 2
    // s has to end between them.
    StepSeconds(1.8f);
    EXPECT_FALSE(place.inPlace->activeSelf()) << "only 2 s after the zoom-in";
    StepSeconds(0.3f);
    EXPECT_TRUE(place.inPlace->activeSelf());
    EXPECT_EQ(director->moves.back(), FrameIndex::DIRECTION_3);
}

TEST_F(Level4Home, APlaceClickedWithNothingOrTheWrongItemDoesNothing) {
    auto* bed = MakeItem("Bed", {-3, -2, 0});
    auto* stick = Target("Stick", {3, -2, 0});
    Place place = MakePlace("BedPlace", bed, "ExecuteBedPlacementActions");
    StepFrames(1);
    // The first click comes with nothing carried, the second with an object that is not in the
    // place's Items. Neither may touch the inventory, the count or the camera.
    LeftClick(place.holder->gameObject());
    // Puts the stick straight into the inventory, so no click or flight is needed.
    ASSERT_TRUE(inv->AddObjectToInventory(stick));
    LeftClick(place.holder->gameObject());
    EXPECT_EQ(inv->inventoryObject.Get(), stick);
    EXPECT_TRUE(bed->activeSelf());
    EXPECT_EQ(Level4MovingPuzzle::PlacedFurnitures, 0);
    EXPECT_TRUE(director->moves.empty());
}

TEST_F(Level4Home, FurniturePutBackDrawsOnTheCrowSortingLayer) {
    auto* piano = MakeItem("Piano", {-3, -2, 0});
    StepFrames(1);
    Carry(piano);
    // Calls the item's own right-click handler directly instead of going through the pointer.
    piano->GetComponent<IMouseClickActions>()->OnMouseRightClickObject({});
    StepSeconds(1.2f);
    EXPECT_FALSE(inv->inventoryIsFull);
    EXPECT_NEAR(piano->transform().position().x, -3, 1e-4);
    // The sprite was made on "playground" and drawn on "UI" while carried; putting it back gives
    // it "CROW" and does not restore the first layer.
    EXPECT_EQ(piano->GetChild(0)->GetComponent<engine::SpriteRenderer>()->sortingLayerName(), "CROW") << "not the layer it had";
    EXPECT_TRUE(piano->GetComponent<engine::Collider2D>()->enabled());
}

TEST_F(Level4Home, TheCatPacksZeriOnceAfterTheFourthPlacementHoweverOftenItIsClicked) {
    auto* cat = Target("Cat", {0, 0, 0})->AddComponent<Level4LogicCat>();
    cat->Level4MovingPuzzleInstance = puzzle;
    StepFrames(1);
    // Writes the count directly instead of placing furniture, which tests the threshold on both
    // sides: 3 must do nothing, 4 must start the packing.
    Level4MovingPuzzle::PlacedFurnitures = 3;
    LeftClick(*cat);
    // Longer than the 2 s delay after a click, so a packing that was wrongly begun would show by
    // now.
    StepSeconds(2.2f);
    EXPECT_TRUE(director->moves.empty()) << "three pieces: the cat only switches worlds";

    Level4MovingPuzzle::PlacedFurnitures = 4;
    LeftClick(*cat);
    StepSeconds(0.5f);
    LeftClick(*cat);  // still within the first click's 2 s
    // The second click came 0.5 s after the first, so its own delay ends at 2.5 s. The total of
    // 2.7 s covers both: the first starts the packing and the second is turned away, which gives
    // the single log line.
    StepSeconds(2.2f);
    EXPECT_EQ(director->Count(FrameIndex::DIRECTION_10), 1) << "packing starts once";
    EXPECT_EQ(CountLogged("Level4MovingPuzzle, Zeri is packing already"), 1);
    StepSeconds(1);  // the zoom onto the box
    EXPECT_EQ(zeri->stateName(), "Packing");
    EXPECT_FALSE(Level4MovingPuzzle::MovingPuzzleIsSolved);
    // The wait is built from the clip's own length, so the test follows the animation if it gets
    // longer or shorter. The added 2.1 s covers the steps after it.
    StepSeconds(zeri->ClipLength(0) + 2.1f);
    EXPECT_TRUE(Level4MovingPuzzle::MovingPuzzleIsSolved);
    EXPECT_FALSE(puzzle->ZeriRope->activeSelf());
    EXPECT_EQ(director->Count(FrameIndex::DIRECTION_11), 1);

    LeftClick(*cat);
    StepSeconds(3);
    EXPECT_EQ(director->Count(FrameIndex::DIRECTION_10), 1) << "once packed, the cat only switches worlds";
}

TEST_F(Level4Home, ZerisBoxCarriedToTheBoxesPlaceEndsTheLevel) {
    // The home's boxes' place takes Zeri's box like any other; its place in the new home carries
    // the outro, which the arrival activates.
    auto* box = Target("ZeriBox", {4, -3, 0}, {2, 2});
    box->layer(ProjectLayers::kCat);
    auto* catBox = SpriteObject("CatBox", box);
    auto* crowBox = SpriteObject("CrowBox", box);
    // The box has a picture for each world. The crow one stays hidden until the box is carried,
    // and taking it back to the hidden layer is part of putting the box back.
    crowBox->layer(ProjectLayers::kHidden);
    auto* outline = SpriteObject("Stroke", box);
    auto* stroke = outline->AddComponent<engine::AnimatorComponent>();
    stroke->controller("level4/ZeriBoxStroke");
    auto* home = Make("ZeriBoxInNewHome");
    // The new home lies at x = -5 and the clicked place at x = 0, so the final position tells
    // which of the two the box flew to.
    home->transform().position({-5, -3, 0});
    // Inactive with the outro as its child, so the outro cannot run until the box's arrival turns
    // the home on.
    home->SetActive(false);
    auto* outro = Child(home, "Outro")->AddComponent<Level4Outro>();
    outro->cameraDirector = director;
    auto* levelEnd = engine::AssetDatabase::Get().Load<EndOfLevelEvent>("data/events/EndOfLevelEvent");
    ASSERT_NE(levelEnd, nullptr);
    outro->LevelEndEvent = levelEnd;
    // The outro records the solved level in the shared settings, so an instance must exist before
    // it runs.
    GameSettings::InitializeFromDefault(engine::AssetDatabase::Get().Load<GameSettings>("data/settings/DefaultGameSettings"));
    int ended = 0;
    // The listener holds a reference to a local of this test, which is why all listeners are
    // removed at the end: the event is a loaded asset, not an object of the test's scene.
    levelEnd->AddListener([&ended] { ++ended; });
    auto* carried = box->AddComponent<Level4InventoryActionsCatWorldBox>();
    carried->CatBox = catBox;
    carried->CrowBox = crowBox;
    carried->BoxStrok = outline;
    carried->FinalCrowBox = home;
    box->AddComponent<Level4LogicZeriBox>()->BoxStrokAnimator = stroke;
    auto* place = Target("BoxesPlace", {0, -4, 0})->AddComponent<Level4CrowWorldBoxesPlaceHolder>();
    place->Boxes = {box};
    StepFrames(1);

    // The box refuses to be picked up until the puzzle's static flag is set, which the test does
    // by hand below.
    LeftClick(*box);
    EXPECT_FALSE(inv->inventoryIsFull) << "not before Zeri has packed herself";
    Level4MovingPuzzle::MovingPuzzleIsSolved = true;
    LeftClick(*box);
    ASSERT_EQ(inv->inventoryObject.Get(), box);
    EXPECT_FALSE(outline->activeSelf());
    EXPECT_EQ(crowBox->layer(), ProjectLayers::kCrow) << "seen in the crow world while carried";
    StepSeconds(1.2f);
    box->GetComponent<IMouseClickActions>()->OnMouseRightClickObject({});
    EXPECT_TRUE(outline->activeSelf());
    EXPECT_EQ(crowBox->layer(), ProjectLayers::kHidden) << "put back, its crow copy is out of sight again";
    StepFrames(2);
    EXPECT_EQ(stroke->stateName(), "Glowing") << "the put-back replays Pack";
    StepSeconds(1.2f);
    EXPECT_NEAR(box->transform().position().x, 4, 1e-4);

    LeftClick(*box);
    StepSeconds(1.2f);
    // The whole trip is made again after the put-back, so the box must also be fit to carry a
    // second time.
    LeftClick(*place);
    EXPECT_FALSE(inv->inventoryIsFull);
    EXPECT_FALSE(catBox->activeSelf());
    StepSeconds(1.1f);
    EXPECT_NEAR(box->transform().position().x, -5, 1e-4) << "at its own place, not the place clicked";
    EXPECT_TRUE(home->activeSelf());
    EXPECT_FALSE(crowBox->activeSelf());
    // The home has only just been activated; a frame lets the outro start its camera move.
    StepFrames(1);
    ASSERT_EQ(director->moves, std::vector<FrameIndex>{FrameIndex::DIRECTION_12});
    // The level ends when the camera move completes, not when it starts.
    EXPECT_EQ(ended, 0);
    StepSeconds(1.1f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(GameSettings::Instance()->lastSolvedLevelName, engine->scenes().activeSceneName());
    levelEnd->RemoveAllListeners();
}

TEST_F(Level4Home, AHomeBoxOpensOnEachClickAndItsInkVanishes) {
    auto* go = Target("HomeBox", {0, 0, 0});
    auto* opening = go->AddComponent<engine::AnimatorComponent>();
    opening->controller("level4/HomeBox");
    // The opening animator is off until the click enables it.
    opening->enabled(false);
    auto* ink = SpriteObject("Ink", go)->AddComponent<engine::AnimatorComponent>();
    ink->controller("level4/Ink");
    auto* logic = go->AddComponent<Level4LogicCrowWorldBoxes>();
    logic->BoxAnimator = opening;
    logic->InkAnimator = ink;
    StepFrames(1);
    LeftClick(*go);
    EXPECT_TRUE(opening->enabled());
    EXPECT_TRUE(Playing(sfx->boxOpen));
    EXPECT_TRUE(Playing(sfx->darknessVanish));
    StepFrames(2);
    EXPECT_EQ(ink->stateName(), "Vanishing");
}

TEST_F(Level4Home, TheLampLightStaysOnlyWithTheLampAndTheThingsOnTheTable) {
    auto* lamp = Make("Lamp");
    auto* papers = Make("Papers");
    auto* light = Make("Light");
    light->SetActive(false);
    auto* logic = light->AddComponent<Level4LogicLampLightOnTable>();
    logic->LampOnTable = lamp;
    logic->ItemsOnTable = papers;
    struct Case {
        bool lamp, papers, stays;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "lamp " << c.lamp << ", papers " << c.papers);
        lamp->SetActive(c.lamp);
        papers->SetActive(c.papers);
        // The light checks the table at the moment it is activated, so the lamp and the papers are
        // set first and no frame is stepped before the result is read.
        light->SetActive(true);
        EXPECT_EQ(light->activeSelf(), c.stays);
        // Turns the light off even when it stayed on, so that the next round activates it afresh
        // and the check runs again.
        light->SetActive(false);
    }
}

TEST_F(Level4Home, TheComputerSwitchesItsLightOnAndOff) {
    auto* computer = Target("Computer", {0, 0, 0})->AddComponent<Levl4LogicComputer>();
    auto* light = Make("ComputerLight");
    light->SetActive(false);
    computer->ComputerLight = light;
    // The light starts off, so two clicks cover both directions of the toggle.
    LeftClick(*computer);
    EXPECT_TRUE(light->activeSelf());
    LeftClick(*computer);
    EXPECT_FALSE(light->activeSelf());
}

}  // namespace
}  // namespace game::test
