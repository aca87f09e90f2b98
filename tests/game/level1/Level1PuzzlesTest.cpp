/*
 * Drives the level 1 puzzles with simulated clicks: paper pieces carried to placeholders, a
 * drawer, ink and teacup, crow, goo blobs and camera framings. Most tests build their objects in
 * code; the last loads its puzzle from an authored template. They assign references first, step a
 * frame so the components can settle, then click and step time, often to just short of and just
 * past a delay. Results are read from component state, from calls counted by the recording
 * director and from logged lines.
 */
#include "engine/anim/AnimController.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/SceneBuilder.h"
#include "engine/script/EngineTypes.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Screen.h"
#include "game/camera/TrackTargets.h"
#include "game/inventory/InventoryManager.h"
#include "game/levels/level1/Level1CameraDirector.h"
#include "game/levels/level1/GooPhaseController.h"
#include "game/levels/level1/InkTeacupPuzzle.h"
#include "game/levels/level1/InventoryActionsCrowDrawing.h"
#include "game/levels/level1/LogicBlueInk.h"
#include "game/levels/level1/LogicCrow.h"
#include "game/levels/level1/LogicCrowDrawing.h"
#include "game/levels/level1/LogicCrowDrawingPiece1.h"
#include "game/levels/level1/LogicCrowDrawingPlaceHolder.h"
#include "game/levels/level1/LogicDrawer.h"
#include "game/levels/level1/LogicGoo.h"
#include "game/levels/level1/LogicPaperSFX.h"
#include "game/levels/level1/LogicTeaCup.h"
#include "game/levels/level1/PaperPuzzle.h"
#include "game/world/SceneSelectionManager.h"
#include "tests/game/support/RecordingDirector.h"
#include "tests/game/support/LevelRigFixture.h"

namespace game::test {
namespace {

using engine::Vec3;

// Adds the paper sound object and a director that counts calls to the level rig. Both exist before
// the frame that SetUp steps, so whatever a test makes comes after them.
class Level1PuzzlesTest : public LevelRigFixture {
protected:
    RecordingDirector<Level1CameraDirector>* director = nullptr;

    void SetUp() override {
        LevelRigFixture::SetUp();
        Make("PaperSFX")->AddComponent<LogicPaperSFX>();
        director = Make("Director")->AddComponent<RecordingDirector<Level1CameraDirector>>();
        StepFrames(1);
    }

    // Builds a clickable piece of the drawing. With inDrawer it gets LogicCrowDrawingPiece1 in
    // place of LogicCrowDrawing and is visible only inside a sprite mask; a piece has one script
    // or the other, so look up the one that matches the flag.
    engine::GameObject* MakePiece(const std::string& name, Vec3 at, bool inDrawer = false, engine::GameObject* parent = nullptr) {
        auto* go = Make(name);
        if (parent) go->SetParent(parent);
        go->transform().position(at);
        go->AddComponent<engine::SpriteRenderer>()->sortingLayerName("playground");
        go->AddComponent<engine::BoxCollider2D>();
        go->AddComponent<InventoryActionsCrowDrawing>();
        if (inDrawer) {
            go->GetComponent<engine::SpriteRenderer>()->maskInteraction(engine::SpriteMaskInteraction::VisibleInsideMask);
            go->AddComponent<LogicCrowDrawingPiece1>();
        } else {
            go->AddComponent<LogicCrowDrawing>();
        }
        return go;
    }
    LogicCrowDrawingPlaceHolder* MakePlaceholder(const std::string& name, Vec3 at, engine::GameObject* piece) {
        auto* go = Make(name);
        go->transform().position(at);
        auto* holder = go->AddComponent<LogicCrowDrawingPlaceHolder>();
        holder->paper = piece;
        return holder;
    }
};

TEST_F(Level1PuzzlesTest, TheDrawingIsSolvedOnTheThirdPlacedPieceAndThePieceFromTheDrawerLeavesIt) {
    auto* puzzle = Make("PaperPuzzle")->AddComponent<PaperPuzzle>();
    auto* room = Make("Room");
    auto* drawer = Make("Drawer");
    drawer->SetParent(room);
    // Piece1 sits two levels down, Room then Drawer, so leaving the drawer shows as its parent
    // becoming Room.
    engine::GameObject* pieces[3] = {MakePiece("Piece0", {-4, 0, 0}), MakePiece("Piece1", {-2, -2, 0}, true, drawer),
                                     MakePiece("Piece2", {3, 1, 0})};
    LogicCrowDrawingPlaceHolder* holders[3];
    for (int i = 0; i < 3; ++i) {
        // Holder i stands at x = i, which is the x its piece is compared with once it has
        // travelled there.
        holders[i] = MakePlaceholder("Holder" + std::to_string(i), {float(i), 3, 0}, pieces[i]);
        puzzle->crowDrawingPieces.push_back(pieces[i]);
    }
    StepFrames(1);

    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(puzzle->paperPuzzleSolved);
        LeftClick(*pieces[i]);
        StepSeconds(1.1f);
        LeftClick(*holders[i]);
        // The click itself empties the hand, while the count waits for the arrival: for the second
        // piece it reads 1 here and 2 after the wait.
        EXPECT_EQ(inv->inventoryObject.Get(), dummy);
        EXPECT_EQ(puzzle->numberOfPapersInPlace, i) << "counted only when the piece has arrived";
        StepSeconds(1.1f);
        EXPECT_EQ(puzzle->numberOfPapersInPlace, i + 1);
        EXPECT_NEAR(pieces[i]->transform().position().x, float(i), 1e-4);
        EXPECT_FALSE(pieces[i]->GetComponent<engine::Collider2D>()->enabled()) << "a placed piece is not clickable";
    }
    EXPECT_TRUE(puzzle->paperPuzzleSolved);
    EXPECT_EQ(pieces[1]->parent(), room);
    EXPECT_EQ(pieces[1]->GetComponent<engine::SpriteRenderer>()->maskInteraction(), engine::SpriteMaskInteraction::None);
    EXPECT_EQ(director->Count("CrowIntroZoomIn"), 1);
    EXPECT_EQ(CountLogged("Time for crow to come in!!!"), 1);

    // A Ref, unlike the raw pointer in pieces, can still be tested after the object is destroyed,
    // which the check after the fade depends on.
    engine::Ref<engine::GameObject> placed = pieces[0];
    StepSeconds(2.1f);
    EXPECT_FALSE(placed) << "pieces fade out and go once the drawing is complete";

    puzzle->addToNumberOfPapersInPlace();  // a stray fourth call
    StepSeconds(7.1f);
    // The director's beat must stay at one despite the extra call, while the log line is expected
    // a second time by now, so the two counts are not interchangeable.
    EXPECT_EQ(director->Count("CrowIntroZoomIn"), 1);
    EXPECT_EQ(CountLogged("Time for crow to come in!!!"), 2);
}

TEST_F(Level1PuzzlesTest, APlaceholderClickedWithTheWrongPieceKeepsItCarried) {
    auto* puzzle = Make("PaperPuzzle")->AddComponent<PaperPuzzle>();
    auto* mine = MakePiece("Mine", {-4, 0, 0});
    auto* other = MakePiece("Other", {2, 0, 0});
    auto* holder = MakePlaceholder("Holder", {0, 3, 0}, mine);
    StepFrames(1);

    // With nothing carried this click must leave no trace; the count of 0 at the end covers it
    // too.
    LeftClick(*holder);  // empty hands
    LeftClick(*other);
    StepSeconds(1.1f);
    // Read after the trip to the slot, as the reference for showing that the refused click does
    // not move the piece.
    Vec3 inSlot = other->transform().position();
    LeftClick(*holder);
    StepSeconds(1.1f);
    EXPECT_EQ(inv->inventoryObject.Get(), other);
    EXPECT_NEAR(other->transform().position().x, inSlot.x, 1e-3) << "still in its slot";
    EXPECT_FALSE(other->GetComponent<engine::Collider2D>()->enabled());
    EXPECT_EQ(puzzle->numberOfPapersInPlace, 0);
}

// One trigger moves the machine both ways, so a trigger fired by the refused click would show up
// as a wrong state: Open after the first click, or Closed after the second.
constexpr const char* kDrawerController = R"({
  "parameters": [{"name": "open drawer", "type": "trigger"}],
  "states": [{"name": "Closed", "transitions": [{"to": "Open", "when": ["open drawer"]}]},
             {"name": "Open", "transitions": [{"to": "Closed", "when": ["open drawer"]}]}]
})";

TEST_F(Level1PuzzlesTest, TheDrawerRefusesWhileAPieceIsCarried) {
    auto* go = Make("Drawer");
    auto* animator = go->AddComponent<engine::AnimatorComponent>();
    auto parsed = engine::ParseAnimController(kDrawerController, "Drawer.json");
    ASSERT_TRUE(parsed.controller) << parsed.error;
    animator->SetController(parsed.controller);
    auto* drawer = go->AddComponent<LogicDrawer>();
    auto* piece = MakePiece("Piece", {-4, 0, 0});
    StepFrames(1);
    EXPECT_EQ(drawer->DrawerAnimator.Get(), animator);

    LeftClick(*piece);
    LeftClick(*drawer);
    StepFrames(2);
    EXPECT_TRUE(drawer->InteractionIsCompleted);
    EXPECT_EQ(animator->stateName(), "Closed");

    // A right click puts the piece back, and the wait gives it time to travel before the drawer is
    // tried again.
    piece->GetComponent<LogicCrowDrawing>()->OnMouseRightClickObject({});
    StepSeconds(1.1f);
    LeftClick(*drawer);
    // An accepted click drops the flag at once and it returns within two frames; the refused click
    // above left it true.
    EXPECT_FALSE(drawer->InteractionIsCompleted);
    StepFrames(2);
    EXPECT_EQ(animator->stateName(), "Open");
    EXPECT_TRUE(drawer->InteractionIsCompleted) << "a state without a clip lasts no time";
}

TEST_F(Level1PuzzlesTest, TheInkNeedsTwoClicksAndTheTeacupOne) {
    auto* puzzle = Make("InkTeacupPuzzle")->AddComponent<InkTeacupPuzzle>();
    auto* splash = Make("InkSplash");
    // Transparent at first, so an alpha of 1 after the wait has to come from the splash fading in.
    splash->AddComponent<engine::SpriteRenderer>()->color({1, 1, 1, 0});
    auto* ink = Make("Ink")->AddComponent<LogicBlueInk>();
    ink->inkSplash = splash;
    auto* cup = Make("Cup")->AddComponent<LogicTeaCup>();
    StepFrames(1);
    ASSERT_EQ(ink->inkTeacupPuzzle.Get(), puzzle);

    // Click 1 only opens the door, click 2 drops the ink and solves its half, and click 3 must
    // change nothing.
    struct Step {
        LogicBlueInk::InkState state;
        bool solved;
        int shakes;
    } steps[] = {{LogicBlueInk::InkState::DOOR_OPEN, false, 0},
                 {LogicBlueInk::InkState::DROPPED, true, 1},
                 {LogicBlueInk::InkState::DROPPED, true, 1}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i + 1);
        LeftClick(*ink);
        EXPECT_EQ(ink->inkState, steps[i].state);
        EXPECT_EQ(puzzle->inkSolved, steps[i].solved);
        // The rig has no such shaker, so each shake request leaves this line in the log and its
        // count stands for the number of shakes.
        EXPECT_EQ(CountLogged("No camera shaker named cat_camera"), steps[i].shakes);
    }
    StepSeconds(2.1f);
    EXPECT_NEAR(splash->GetComponent<engine::SpriteRenderer>()->color().a, 1, 1e-3);

    EXPECT_FALSE(puzzle->teacupSolved);
    LeftClick(*cup);
    // The second click must be ignored: the final count of 2 is one shake from the ink and one
    // from the cup.
    LeftClick(*cup);
    EXPECT_TRUE(puzzle->teacupSolved);
    EXPECT_EQ(cup->teaState, LogicTeaCup::TeaState::TEA_DROPPED);
    EXPECT_EQ(CountLogged("No camera shaker named cat_camera"), 2);
}

TEST_F(Level1PuzzlesTest, ASwitchToTheCrowWorldWithOnlyTheInkSpilledDoesNotEndTheLevel) {
    auto* manager = Make("PuzzleManager");
    auto* puzzle = manager->AddComponent<InkTeacupPuzzle>();
    auto* ink = Make("Ink")->AddComponent<LogicBlueInk>();
    auto* cup = Make("Cup")->AddComponent<LogicTeaCup>();
    auto* crow = Make("Crow")->AddComponent<LogicCrow>();
    crow->puzzleManager = manager;
    crow->firstTimeTransition = false;  // the crow world has been visited
    StepFrames(1);

    LeftClick(*ink);
    LeftClick(*ink);
    LeftClick(*crow);
    StepSeconds(2.1f);
    // A completed transition gives the zero on the next line its meaning: the crow has gone
    // through the switch and still not asked for the ending.
    EXPECT_EQ(CountLogged("done transition"), 1);
    EXPECT_EQ(director->Count("ZoomOnHandsDisappearance"), 0);
    ASSERT_TRUE(puzzle->inkSolved);

    // With the cup done both halves are solved, so the same click on the crow now leads to the
    // ending beat; 1.9 s and 2.1 s bracket its delay.
    LeftClick(*cup);
    LeftClick(*crow);
    StepSeconds(1.9f);
    EXPECT_EQ(director->Count("ZoomOnHandsDisappearance"), 0) << "the crow asks 2 s after the click";
    StepSeconds(0.2f);
    EXPECT_EQ(director->Count("ZoomOnHandsDisappearance"), 1);
}

TEST_F(Level1PuzzlesTest, TwoPhaseOneBlobsBringPhaseTwoAndItsLastBlobDoomsTheMonster) {
    auto* phaseTwo = Make("PhaseTwo");
    phaseTwo->SetActive(false);
    auto* counter = Make("Goo")->AddComponent<GooPhaseController>();
    counter->NumberOfGoosInPhaseOne = 2;
    counter->NumberOfGoosInPhaseTwo = 1;
    counter->PhaseTwoObjects = phaseTwo;
    // The three blobs are alike and active from the start, so the phase depends on how many have
    // been clicked: two use up phase one, and the third counts for phase two.
    std::vector<LogicGoo*> blobs;
    for (int i = 0; i < 3; ++i) {
        auto* go = Make("Blob" + std::to_string(i));
        auto* goo = go->AddComponent<LogicGoo>();
        // Clicking a blob turns this collider off, which keeps the same blob from being clicked
        // and counted twice.
        goo->GooCollider = go->AddComponent<engine::BoxCollider2D>();
        blobs.push_back(goo);
    }
    StepFrames(1);
    EXPECT_EQ(counter->RemainedGoos(), 2);

    LeftClick(*blobs[0]);
    EXPECT_FALSE(phaseTwo->activeSelf());
    EXPECT_FALSE(blobs[0]->GooCollider->enabled());
    LeftClick(*blobs[1]);
    EXPECT_TRUE(phaseTwo->activeSelf());
    EXPECT_TRUE(counter->FirstPhaseFinished);
    EXPECT_EQ(counter->RemainedGoos(), 1);
    EXPECT_FALSE(Logged("NOW MONSTER IS DOOMED"));
    LeftClick(*blobs[2]);
    EXPECT_TRUE(Logged("NOW MONSTER IS DOOMED"));
}

// Shown has no transition out, so the state can still be checked seconds after the trigger was
// taken.
constexpr const char* kHandsController = R"({
  "parameters": [{"name": "crow monster appear", "type": "trigger"}],
  "states": [{"name": "Hidden", "transitions": [{"to": "Shown", "when": ["crow monster appear"]}]}, {"name": "Shown"}]
})";

TEST_F(Level1PuzzlesTest, EditorBoundFramingsRunTheirNextStepOnceTheCameraHasArrived) {
    engine::Camera::main()->gameObject().AddComponent<TrackTargets>();
    auto* window = Make("Window");
    window->transform().position({3, 2, 0});
    window->AddComponent<engine::SpriteRenderer>();
    auto* hands = Make("Hands");
    auto* animator = hands->AddComponent<engine::AnimatorComponent>();
    auto parsed = engine::ParseAnimController(kHandsController, "Hands.json");
    ASSERT_TRUE(parsed.controller) << parsed.error;
    animator->SetController(parsed.controller);
    auto* paper = Make("PaperPuzzle")->AddComponent<PaperPuzzle>();
    paper->cameraLockOnCrowFrame = window;
    auto* ink = Make("InkTeacupPuzzle")->AddComponent<InkTeacupPuzzle>();
    ink->cameraLockOnZeriFrame = window;
    ink->crowMonsters = hands;
    StepFrames(1);

    // One framing at a time: the main camera's framing keeps only the latest completion.
    paper->lockCameraToWindow();
    StepSeconds(1.9f);
    EXPECT_FALSE(Logged("Time for crow to come in!!!"));
    StepSeconds(8);  // the framing follows its target, so it may take longer than its 2 s
    EXPECT_EQ(CountLogged("Time for crow to come in!!!"), 1);
    EXPECT_NEAR(engine::Camera::main()->transform().position().x, 3, 1e-3);

    // Moved to the other side so that the second framing has a real distance to cover, from x = 3
    // to x = -3, before its completion may run.
    window->transform().position({-3, 0, 0});
    ink->cameraLockOnZeri();
    StepSeconds(1.9f);
    EXPECT_EQ(animator->stateName(), "Hidden");
    StepSeconds(8);
    EXPECT_EQ(animator->stateName(), "Shown");
}

TEST_F(Level1PuzzlesTest, AnAuthoredDrawingPuzzleIsSolvedAndTheCrowBecomesClickable) {
    engine::RegisterEngineTypes();
    auto* tpl = engine::AssetDatabase::Get().Load<engine::ObjectTemplate>("level1/DrawingPuzzle");
    ASSERT_TRUE(tpl);
    auto* root = engine::SceneBuilder::Instantiate(engine->world(), *tpl);
    ASSERT_TRUE(root);
    StepFrames(1);
    auto* puzzle = root->GetComponent<PaperPuzzle>();
    ASSERT_EQ(puzzle->crowDrawingPieces.size(), 3u);
    auto* crowCollider = puzzle->crow->GetComponent<engine::PolygonCollider2D>();
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        auto* holder = root->FindChild("Placeholder" + std::to_string(i));
        ASSERT_TRUE(holder);
        // The piece is found through its placeholder, so the test follows the authored pairing
        // rather than assuming that the numbers match.
        auto* piece = holder->GetComponent<LogicCrowDrawingPlaceHolder>()->paper.Get();
        ASSERT_TRUE(piece);
        LeftClick(*piece);
        StepSeconds(1.1f);
        LeftClick(*holder);
        StepSeconds(1.1f);
    }
    EXPECT_TRUE(puzzle->paperPuzzleSolved);
    ASSERT_TRUE(root->FindChild("Piece1")) << "out of the drawer";
    // This path looks in the old place, so the two lookups together show that the piece was moved,
    // not copied.
    EXPECT_FALSE(root->FindChild("Drawer/Piece1"));
    StepSeconds(2.1f);
    EXPECT_FALSE(root->FindChild("Piece1")) << "faded out and gone";
    StepSeconds(7.8f);  // 7 s to the fly-in, then 3 s after its (empty) clip
    // At 2.1 + 7.8 = 9.9 s after the loop the crow must still be off; the extra 0.2 s passes the
    // 10 s mark.
    EXPECT_FALSE(crowCollider->enabled());
    EXPECT_EQ(director->Count("ZoomOutFromCrow"), 0);
    StepSeconds(0.2f);
    EXPECT_TRUE(crowCollider->enabled());
    EXPECT_EQ(director->Count("ZoomOutFromCrow"), 1);
}

}  // namespace
}  // namespace game::test
