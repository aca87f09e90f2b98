// The window beat: the window fogs when clicked without the drawing, the fog thickens, holds and
// thins away by itself; the drawing used on it puts the garden of eyes to sleep and makes Zeri
// stand up while the camera zooms on her and back.

#include "game/levels/level7/Level7FogyWindowDrawingPuzzle.h"
#include "game/levels/level7/Level7InventoryActionsDrawing.h"
#include "game/levels/level7/Level7LogicBag.h"
#include "game/levels/level7/Level7LogicCrowWorldWindowNearZeria.h"
#include "game/levels/level7/Level7LogicDrawing.h"
#include "game/levels/level7/Level7LogicFogOnTrainWindow.h"
#include "tests/game/level7/Level7Fixture.h"

namespace game::test {
namespace {

// Builds one scene in SetUp and plays it through clicks and stepped time: a click on the window
// turns the fog object on, and a click on the fog while the drawing is carried hands over to the
// puzzle, which drives the animators, Zeri's sprites and the camera director. The tests read the
// result from alphas, active flags, animator states and the recorded camera moves. The solved flag
// is a static of the puzzle class, so the window's behaviour depends on it as well as on the
// inventory.
class Level7Window : public Level7Fixture {
protected:
    engine::GameObject* drawing = nullptr;
    engine::GameObject* fog = nullptr;
    engine::SpriteRenderer* fogSprite = nullptr;
    Level7LogicCrowWorldWindowNearZeria* window = nullptr;
    Level7FogyWindowDrawingPuzzle* puzzle = nullptr;
    engine::AnimatorComponent* zeri = nullptr;
    engine::AnimatorComponent* eyes = nullptr;
    engine::SpriteRenderer* sitting = nullptr;
    std::vector<engine::SpriteRenderer*> standing;

    void SetUp() override {
        Level7Fixture::SetUp();
        drawing = Target("Drawing", {-3, -0.6f, 0});
        OnLayer(drawing, "CROW");
        drawing->AddComponent<engine::SpriteRenderer>()->sortingLayerName("playground");
        drawing->AddComponent<Level7InventoryActionsDrawing>();
        drawing->AddComponent<Level7LogicDrawing>()->Inventory = inv;

        auto* eyesObject = Make("GardenOfEyes");
        eyes = Animate(eyesObject, "GardenOfEyes");
        auto* zeriObject = &Sprite("SittingZeri")->gameObject();
        sitting = zeriObject->GetComponent<engine::SpriteRenderer>();
        zeri = Animate(zeriObject, "Zeri");
        // The standing figures start inactive, so a later active flag can only come from the
        // puzzle. Their renderers are kept because the tests read both the object's state and its
        // alpha.
        for (const char* name : {"StandingZeri", "DarkZeri"}) {
            auto* s = Sprite(name);
            s->gameObject().SetActive(false);
            standing.push_back(s);
        }
        puzzle = Make("WindowPuzzle")->AddComponent<Level7FogyWindowDrawingPuzzle>();
        puzzle->Level7CameraDirectorInstance = director;
        puzzle->GaardenOfEyesMonsterAnimator = eyes;
        puzzle->SittingZeriSpriteRenderer = sitting;
        for (auto* s : standing) puzzle->StandingZeriSpriteRenderers.emplace_back(s);

        // The fog stays off while its fields are filled in; the window's click is what first turns
        // it on.
        fog = MakeOff("Fog");
        fog->AddComponent<engine::BoxCollider2D>()->size({3, 2.6f});
        fogSprite = fog->AddComponent<engine::SpriteRenderer>();
        auto* fogLogic = fog->AddComponent<Level7LogicFogOnTrainWindow>();
        fogLogic->Drawing = drawing;
        fogLogic->ZeriAnimator = zeri;
        fogLogic->Inventory = inv;
        fogLogic->FogSpriteRenderer = fogSprite;
        fogLogic->Level7FogyWindowDrawingPuzzleInstance = puzzle;

        window = Target("Window", {-6, 1.4f, 0}, {3.4f, 3})->AddComponent<Level7LogicCrowWorldWindowNearZeria>();
        window->Drawing = drawing;
        window->FogOntheWindow = fog;
        window->Inventory = inv;
        StepFrames(1);
    }
};

TEST_F(Level7Window, TheWindowFogsOnlyWhileTheDrawingIsNotCarriedAndThePuzzleIsOpen) {
    auto* other = Make("Colour");
    struct Case {
        const char* what;
        engine::GameObject* carried;
        bool solved;
        bool fogs;
    };
    // The second row separates "something is carried" from "the drawing is carried": a full slot
    // alone must not stop the fog.
    const Case cases[] = {
        {"nothing carried", nullptr, false, true},
        {"another item carried", other, false, true},
        {"the drawing carried", drawing, false, false},
        {"the puzzle solved", nullptr, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fog left on by an earlier row would make the next row's check meaningless, or fail the
        // rows that expect none.
        fog->SetActive(false);
        if (c.carried) ASSERT_TRUE(inv->AddObjectToInventory(c.carried));
        Level7FogyWindowDrawingPuzzle::FogyWindowPuzzleIsSolved = c.solved;
        LeftClick(*window);
        EXPECT_EQ(fog->activeSelf(), c.fogs);
        // The slot has to be emptied here, or the next row's own item could not be added.
        if (c.carried) ASSERT_TRUE(inv->RemoveObjectFromInventory());
    }
}

TEST_F(Level7Window, TheFogThickensHoldsAndThinsAwayByItselfEachTimeItIsShown) {
    // The second round shows that the fade starts again from nearly clear and does not keep the
    // state in which the first round ended.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        LeftClick(*window);
        ASSERT_TRUE(fog->activeSelf());
        StepFrames(1);
        EXPECT_LT(fogSprite->color().a, 0.2f);
        StepSeconds(0.5f);
        EXPECT_NEAR(fogSprite->color().a, 1, 0.02f);
        StepSeconds(1);
        EXPECT_NEAR(fogSprite->color().a, 1, 0.02f) << "held for a second";
        // With 0.5 s of thickening and 1 s of holding behind it, the fog is now 1.5 s into its 3 s
        // of thinning: 1 - 1.5 / 3 = 0.5. The last step brings the total to about 4.6 s, just past
        // the 4.5 s end.
        StepSeconds(1.5f);
        EXPECT_NEAR(fogSprite->color().a, 0.5f, 0.05f) << "thinning linearly over 3 s";
        EXPECT_TRUE(fog->activeSelf());
        StepSeconds(1.6f);
        EXPECT_FALSE(fog->activeSelf()) << "gone about 4.5 s after it was breathed on";
    }
}

TEST_F(Level7Window, TheFogAnswersTheDrawingAloneAndThenTheGardenSleepsAndZeriStandsUp) {
    LeftClick(*window);
    StepFrames(1);
    LeftClick(*fog);
    EXPECT_TRUE(drawing->activeSelf()) << "nothing carried: the fog does nothing";
    ASSERT_TRUE(inv->AddObjectToInventory(drawing));
    // The drawing was put into the slot directly and not by a click, so its pickup hook is called
    // by hand.
    drawing->GetComponent<Level7InventoryActionsDrawing>()->OnAddToInventory();
    // One second in, the fog is still in its holding phase, which ends at about 1.5 s, so there is
    // still something to click.
    StepSeconds(1);
    LeftClick(*fog);
    EXPECT_FALSE(inv->inventoryIsFull);
    EXPECT_FALSE(drawing->activeSelf()) << "used up on the glass at once";
    EXPECT_TRUE(Playing(sfx->GlassDraw));
    // The trigger is either still waiting or already consumed by the state change, depending on
    // whether the animator has updated since the click, so both count. The "Sleep" check below
    // works the same way.
    EXPECT_TRUE(TriggerSet(zeri, "StartDrawing") || StateOf(zeri) == "Drawing");
    EXPECT_FALSE(Level7FogyWindowDrawingPuzzle::FogyWindowPuzzleIsSolved);

    // Counted from the click on the fog, the puzzle is solved at about 2 s and the sitting figure
    // fades until about 5 s. At 3.55 s she is therefore near half alpha, and at 5.15 s her
    // renderer is off.
    StepSeconds(2.05f);
    EXPECT_TRUE(Level7FogyWindowDrawingPuzzle::FogyWindowPuzzleIsSolved);
    EXPECT_TRUE(TriggerSet(eyes, "Sleep") || StateOf(eyes) == "FallingAsleep");
    ASSERT_EQ(director->moves, std::vector<FrameIndex>{FrameIndex::DIRECTION_2}) << "the zoom starts with the fade";
    StepSeconds(1.5f);
    EXPECT_NEAR(sitting->color().a, 0.5f, 0.05f);
    EXPECT_TRUE(sitting->enabled());
    StepSeconds(1.6f);
    EXPECT_FALSE(sitting->enabled());
    EXPECT_FALSE(standing[0]->gameObject().activeSelf()) << "3 s pass before she stands";
    // This reaches about 7.75 s after the click, short of the 8 s at which the standing figures
    // appear; the next 0.4 s crosses that mark while their alpha is still low.
    StepSeconds(2.6f);
    EXPECT_FALSE(standing[0]->gameObject().activeSelf());
    EXPECT_FALSE(Playing(sfx->MonsterAppear));
    StepSeconds(0.4f);
    for (auto* s : standing) {
        EXPECT_TRUE(s->gameObject().activeSelf());
        EXPECT_LT(s->color().a, 0.2f);
    }
    EXPECT_TRUE(Playing(sfx->MonsterAppear));
    StepSeconds(3);
    for (auto* s : standing) EXPECT_NEAR(s->color().a, 1, 0.02f);
    EXPECT_EQ(director->moves, (std::vector<FrameIndex>{FrameIndex::DIRECTION_2, FrameIndex::DIRECTION_3}));
    EXPECT_TRUE(ssm->PlayerInteractionAllowed()) << "the zoom-out gives control back";

    LeftClick(*window);
    EXPECT_FALSE(fog->activeSelf()) << "a solved window no longer fogs";
}

// The fog is clicked 0.3 s in, while still thickening. Another 4.4 s makes 4.7 s, past its usual
// 4.5 s, so using the drawing must not leave it on the glass.
TEST_F(Level7Window, TheFogGoesAwayAfterTheDrawingWasUsedOnIt) {
    LeftClick(*window);
    ASSERT_TRUE(inv->AddObjectToInventory(drawing));
    StepSeconds(0.3f);
    LeftClick(*fog);
    StepSeconds(4.4f);
    EXPECT_FALSE(fog->activeSelf());
}

TEST_F(Level7Window, TheBagOpensOnceAndShowsTheDrawing) {
    // SetUp leaves the drawing active, so it is hidden first; otherwise the check that the bag
    // shows it would pass without the bag doing anything.
    drawing->SetActive(false);
    auto* bag = Target("Bag", {-4.5f, -0.4f, 0});
    auto* open = MakeOff("OpenBag", bag);
    auto* logic = bag->AddComponent<Level7LogicBag>();
    logic->OpenBag = open;
    logic->Drawing = drawing;
    logic->BagCollider = bag->GetComponent<engine::BoxCollider2D>();
    LeftClick(*bag);
    EXPECT_TRUE(open->activeSelf());
    EXPECT_TRUE(drawing->activeSelf());
    EXPECT_FALSE(bag->GetComponent<engine::BoxCollider2D>()->enabled());
}

}  // namespace
}  // namespace game::test
