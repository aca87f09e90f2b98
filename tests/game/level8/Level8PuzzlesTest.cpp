// The kites lit with the light brush (the light's growth, the brush used up, a kite enabled
// late), the pencils toggled by groups (a moving pencil, a group refused while one of its
// pencils moves, the one-second lock, a solution of several clicks), and the dark half shown
// once both are solved, in either order.

#include "game/levels/level8/Level8CrowConclusionPuzzle.h"
#include "game/levels/level8/Level8InventoryActionsLightBrush.h"
#include "game/levels/level8/Level8KitesPuzzle.h"
#include "game/levels/level8/Level8LogicKite.h"
#include "game/levels/level8/Level8LogicLightBrush.h"
#include "game/levels/level8/Level8LogicPencil.h"
#include "game/levels/level8/Level8LogicPencilsGroup.h"
#include "game/levels/level8/Level8PencilsPuzzle.h"
#include "tests/game/level8/Level8Fixture.h"

namespace game::test {
namespace {

using PencilState = Level8LogicPencil::PencilState;

// Builds the kites' side of the level without any kites. Each test makes its own, because the
// moment at which a kite is first enabled is itself under test. The conclusion is made before the
// puzzle, which is handed a pointer to it.
class Level8Kites : public Level8Fixture {
protected:
    Level8KitesPuzzle* puzzle = nullptr;
    Level8CrowConclusionPuzzle* conclusion = nullptr;
    engine::SpriteRenderer* part1 = nullptr;
    engine::GameObject* light = nullptr;
    engine::GameObject* brush = nullptr;

    void SetUp() override {
        Level8Fixture::SetUp();
        conclusion = Make("Conclusion")->AddComponent<Level8CrowConclusionPuzzle>();
        conclusion->Level8CameraDirectorInstance = director;
        part1 = Sprite("Part1", nullptr, 0, false);
        puzzle = Make("KitesPuzzle")->AddComponent<Level8KitesPuzzle>();
        puzzle->Level8CrowConclusionPuzzleInstance = conclusion;
        puzzle->MomPaintingPart1 = part1;
        light = &Sprite("Light", nullptr, 1, true, "foreground")->gameObject();
        brush = Target("LightBrush", {-6, -2, 0});
        brush->AddComponent<Level8InventoryActionsLightBrush>();
        brush->AddComponent<Level8LogicLightBrush>();
        StepFrames(1);
    }

    struct Kite {
        Level8LogicKite* logic;
        engine::SpriteRenderer* sprite;
        engine::SpriteRenderer* lit;
    };
    // Builds one kite from three objects: the clickable target, its picture, and the lit picture,
    // which is a child of the picture and starts switched off. An inactive kite is returned
    // without a frame being run, so its first enable is left for the test to trigger.
    Kite MakeKite(const std::string& name, float x, bool active = true) {
        auto* sprite = Sprite(name + "Sprite");
        auto* lit = Sprite("Lit", &sprite->gameObject(), 0, false);
        auto* go = Target(name, {x, 3, 0}, nullptr, active);
        auto* kite = go->AddComponent<Level8LogicKite>();
        kite->Level8KitesPuzzleScript = puzzle;
        kite->LightOnScreen = light;
        kite->LightBrush = brush;
        kite->LightenKite = lit;
        kite->KiteSpriteRenderer = sprite;
        kite->Inventory = inv;
        if (!active) return {kite, sprite, lit};
        StepFrames(1);
        return {kite, sprite, lit};
    }
    // Picks the brush up through a real click instead of writing to the inventory, then lets 1.1 s
    // pass before the caller clicks a kite.
    void TakeBrush() {
        LeftClick(*brush);
        ASSERT_TRUE(inv->Holds(brush));
        StepSeconds(1.1f);
    }
};

TEST_F(Level8Kites, AKiteClickedWithoutTheBrushLightsNothing) {
    Kite kite = MakeKite("Kite1", -6);
    LeftClick(*kite.logic);
    // Waits as long as the lighting test does, by which time a wrongly lit kite would have faded
    // in and the light would have grown from 1 to 1.7.
    StepSeconds(2.1f);
    EXPECT_TRUE(kite.logic->gameObject().activeSelf());
    EXPECT_FALSE(kite.lit->gameObject().activeSelf());
    EXPECT_EQ(Level8LogicKite::LightenKites, 0);
    EXPECT_FLOAT_EQ(light->transform().localScale().x, 1);
    EXPECT_FALSE(Playing(sfx->KiteLit));
}

TEST_F(Level8Kites, TheLightGrowsWithEachKiteAndTheThirdUsesTheBrushUp) {
    Kite kites[] = {MakeKite("Kite1", -6), MakeKite("Kite2", 0), MakeKite("Kite3", 6)};
    TakeBrush();
    // Each kite multiplies the light's scale by 1.7: 1 becomes 1.7, then 1.7 * 1.7 = 2.89. The
    // third kite has no entry because it makes the light fade and go.
    const float expected[] = {1.7f, 2.89f};
    for (int i = 0; i < 2; ++i) {
        LeftClick(*kites[i].logic);
        // The kite's own object goes at the click, while its two pictures stay. They are separate
        // objects, so the lit one can still fade in over the next two seconds.
        EXPECT_FALSE(kites[i].logic->gameObject().activeSelf()) << "each kite is lit once";
        EXPECT_TRUE(kites[i].lit->gameObject().activeSelf());
        EXPECT_EQ(kites[i].sprite->sortingOrder(), 3);
        EXPECT_TRUE(Playing(sfx->KiteLit));
        StepSeconds(2.1f);
        EXPECT_NEAR(light->transform().localScale().x, expected[i], 1e-3);
        EXPECT_NEAR(kites[i].lit->color().a, 1, 1e-4);
        EXPECT_TRUE(inv->Holds(brush)) << "the brush stays carried";
    }
    // Two lit kites must not be enough. Without this check a puzzle solved one kite early would
    // still pass the checks on the third.
    EXPECT_FALSE(Level8KitesPuzzle::KitesPuzzleSolved);

    LeftClick(*kites[2].logic);
    EXPECT_FALSE(inv->inventoryIsFull) << "the brush is used up";
    EXPECT_FALSE(brush->activeSelf());
    EXPECT_TRUE(Level8KitesPuzzle::KitesPuzzleSolved);
    EXPECT_TRUE(part1->gameObject().activeSelf()) << "the first part of the painting comes";
    EXPECT_TRUE(light->activeSelf());
    StepSeconds(1.1f);
    EXPECT_FALSE(light->activeSelf()) << "the light fades in 1 s, then goes";
    // 2.1 s after the last click in all, the same wait after which a lit kite is fully opaque.
    StepSeconds(1);
    EXPECT_NEAR(part1->color().a, 1, 1e-4);
    EXPECT_TRUE(director->moves.empty()) << "no dark half before the pencils";
}

// The count of lit kites is static, so an enable that reset it would wipe the progress of the
// other kites. Here the first kite makes it 1; after a reset the remaining two would only bring it
// to 2, and the puzzle could never be solved.
TEST_F(Level8Kites, AKiteEnabledAfterOthersWereLitKeepsTheirCount) {
    Kite first = MakeKite("Kite1", -6);
    Kite late = MakeKite("Kite2", 0, /*active=*/false);
    Kite third = MakeKite("Kite3", 6);
    TakeBrush();
    LeftClick(*first.logic);
    ASSERT_EQ(Level8LogicKite::LightenKites, 1);
    late.logic->gameObject().SetActive(true);
    StepFrames(1);
    EXPECT_EQ(Level8LogicKite::LightenKites, 1) << "a kite's first enable must not forget the lit ones";
    // No time is stepped between these two clicks, so the count has to rise at the click itself
    // and not when the light has finished growing.
    LeftClick(*late.logic);
    LeftClick(*third.logic);
    EXPECT_TRUE(Level8KitesPuzzle::KitesPuzzleSolved);
}

// Leaves the puzzle without pencils or groups after SetUp. A test calls MakeThePot first, which
// fills the two vectors here and the matching lists in the puzzle.
class Level8Pencils : public Level8Fixture {
protected:
    Level8PencilsPuzzle* puzzle = nullptr;
    Level8CrowConclusionPuzzle* conclusion = nullptr;
    engine::SpriteRenderer* part3 = nullptr;
    std::vector<Level8LogicPencil*> pencils;
    std::vector<Level8LogicPencilsGroup*> groups;

    void SetUp() override {
        Level8Fixture::SetUp();
        conclusion = Make("Conclusion")->AddComponent<Level8CrowConclusionPuzzle>();
        conclusion->Level8CameraDirectorInstance = director;
        part3 = Sprite("Part3", nullptr, 0, false);
        puzzle = Make("PencilsPuzzle")->AddComponent<Level8PencilsPuzzle>();
        puzzle->Level8CrowConclusionPuzzleInstance = conclusion;
        puzzle->momPaintingPart3 = part3;
    }

    /// The level's pot: pencils 1, 3, 4 and 5 stand, 2 is sunk; the groups hold {1, 2}, {2, 3},
    /// {3, 4} and {4, 5}, so the one way out is the first, the second and the fourth group.
    void MakeThePot() {
        const PencilState initial[] = {PencilState::Visible, PencilState::Hidden, PencilState::Visible, PencilState::Visible,
                                       PencilState::Visible};
        for (int i = 0; i < 5; ++i) {
            // The pencil is created inactive so that InitialState is already set when it is first
            // enabled. Enabled earlier, it could take up a default state instead.
            auto* go = Object("Pencil" + std::to_string(i + 1), nullptr, false);
            go->transform().position({static_cast<float>(i), 0, 0});
            auto* p = go->AddComponent<Level8LogicPencil>();
            p->InitialState = initial[i];
            go->SetActive(true);
            pencils.push_back(p);
            puzzle->pencilsLogic.push_back(p);
        }
        // Group g takes pencils g and g + 1, so neighbouring groups share one pencil. Four groups
        // over five pencils keep g + 1 within the vector.
        for (int g = 0; g < 4; ++g) {
            auto* go = Target("Group" + std::to_string(g + 1), {static_cast<float>(g), -3, 0});
            auto* group = go->AddComponent<Level8LogicPencilsGroup>();
            group->level8PencilsPuzzleInstance = puzzle;
            group->groupPencils = {pencils[g], pencils[g + 1]};
            groups.push_back(group);
            puzzle->pencilsGroups.push_back(go);
        }
        StepSeconds(1.1f);  // the sunk pencil has gone down
    }
    // Returns a copy, so a result kept by a test stays a snapshot while the pencils go on
    // changing.
    std::vector<PencilState> States() const {
        std::vector<PencilState> s;
        for (auto* p : pencils) s.push_back(p->State);
        return s;
    }
};

TEST_F(Level8Pencils, APencilTakesItsInitialStateAndIgnoresAChangeWhileItMoves) {
    MakeThePot();
    EXPECT_NEAR(pencils[1]->transform().position().y, -4, 1e-4) << "a hidden pencil sinks 4 units";
    EXPECT_NEAR(pencils[0]->transform().position().y, 0, 1e-4);
    pencils[0]->TogglePencilState();
    EXPECT_TRUE(pencils[0]->IsMoving());
    // Were this second toggle accepted, the pencil would be Visible again and the check below
    // would fail.
    pencils[0]->TogglePencilState();
    EXPECT_EQ(pencils[0]->State, PencilState::Hidden) << "the second change came while it moved";
    StepSeconds(1.1f);
    EXPECT_NEAR(pencils[0]->transform().position().y, -4, 1e-4);
    // Sets a state outright instead of flipping it. The pencil has to come back to the height it
    // had before it sank, so a rise measured from the wrong place shows up here.
    pencils[0]->MakePencilVisible();
    StepSeconds(1.1f);
    EXPECT_NEAR(pencils[0]->transform().position().y, 0, 1e-4) << "back where it was recorded";
}

TEST_F(Level8Pencils, AGroupClickedTwiceWithinASecondTogglesOnce) {
    MakeThePot();
    LeftClick(*groups[0]);
    const auto after = States();
    EXPECT_EQ(after[0], PencilState::Hidden);
    EXPECT_EQ(after[1], PencilState::Visible);
    StepSeconds(0.5f);
    LeftClick(*groups[0]);
    // Group 4 holds pencils 4 and 5 and shares none with group 1, so no moving pencil can be the
    // reason for refusing it. Only a lock common to all groups can.
    LeftClick(*groups[3]);
    EXPECT_EQ(States(), after) << "every group is locked for a second; clicks are dropped";
    StepSeconds(1.6f);
    // By now 2.1 s have passed since the first click. Had the earlier click on this group been
    // queued, pencil 5 would already be hidden and this click would raise it again.
    LeftClick(*groups[3]);
    EXPECT_EQ(pencils[4]->State, PencilState::Hidden) << "not queued: one later click, one toggle";
}

TEST_F(Level8Pencils, AGroupWhosePencilsStillMoveIsRefusedAsAWhole) {
    MakeThePot();
    // Pencil 2 is shared by the first two groups; it still moves from a toggle of its own.
    pencils[1]->TogglePencilState();
    ASSERT_TRUE(pencils[1]->IsMoving());
    // Taken after the toggle: pencil 2 already reads Visible although it is still on its way up.
    // State changes at the call, the position follows.
    const auto before = States();
    LeftClick(*groups[1]);
    EXPECT_EQ(States(), before) << "pencil 3 must not toggle without pencil 2";
    // The lock flag is static, so one refused click that set it would shut out the other groups as
    // well.
    EXPECT_FALSE(Level8LogicPencilsGroup::StatesAreChanging) << "a refused click takes no lock";
    EXPECT_TRUE(Logged("Group2, pencils still moving: group click refused"));
    StepSeconds(1.1f);
    // The same click is accepted once pencil 2 has arrived. Pencils 2 and 3 are both Visible at
    // this point, so both become Hidden.
    LeftClick(*groups[1]);
    EXPECT_EQ(pencils[1]->State, PencilState::Hidden);
    EXPECT_EQ(pencils[2]->State, PencilState::Hidden);
}

// With V for visible and H for hidden, the pot goes from V H V V V to H V V V V with group 1, to H
// H H V V with group 2 and to all H with group 4. Pencil 1 belongs to group 1 alone and pencil 5
// to group 4 alone, which is why neither click can be left out.
TEST_F(Level8Pencils, ThreeGroupClicksHideEveryPencilAndTheButtonsGo) {
    MakeThePot();
    for (int g : {0, 1}) {
        LeftClick(*groups[g]);
        EXPECT_FALSE(Level8PencilsPuzzle::PencilsPuzzleSolved);
        // Outlasts both the one-second lock and the pencils' movement. Group 2 shares pencil 2
        // with group 1 and would otherwise be refused.
        StepSeconds(1.2f);
    }
    LeftClick(*groups[3]);
    EXPECT_EQ(States(), std::vector<PencilState>(5, PencilState::Hidden));
    EXPECT_TRUE(Level8PencilsPuzzle::PencilsPuzzleSolved);
    EXPECT_TRUE(part3->gameObject().activeSelf());
    StepSeconds(1.2f);
    // The lock from the last click has run out, so it is the solved puzzle that turns this click
    // away. If accepted, it would raise pencils 3 and 4.
    LeftClick(*groups[2]);
    EXPECT_EQ(pencils[2]->State, PencilState::Hidden) << "a solved pot takes no more clicks";
    EXPECT_TRUE(groups[2]->gameObject().activeSelf()) << "the buttons go when the part has faded in";
    // Brings the time since the solving click to 2.1 s, enough for the painting part to become
    // opaque and the buttons to go.
    StepSeconds(0.9f);
    for (auto* g : groups) EXPECT_FALSE(g->gameObject().activeSelf());
    EXPECT_NEAR(part3->color().a, 1, 1e-4);
}

// Adds nothing to the base fixture. The test sets the two solved flags directly, so it needs
// neither kites nor pencils.
class Level8DarkHalf : public Level8Fixture {};

TEST_F(Level8DarkHalf, TheDarkHalfShowsWhenTheSecondOfKitesAndPencilsIsSolved) {
    for (bool kitesFirst : {true, false}) {
        SCOPED_TRACE(kitesFirst ? "kites, then pencils" : "pencils, then kites");
        director->moves.clear();
        auto* crow = Sprite("Crow");
        auto* crowAnimator = Animate(&crow->gameObject(), "Crow", /*enabled=*/false);
        auto* dark = Object("DarkZeri", nullptr, false);
        auto* conclusion = Make("Conclusion")->AddComponent<Level8CrowConclusionPuzzle>();
        conclusion->Level8CameraDirectorInstance = director;
        conclusion->CrowAanimator = crowAnimator;
        conclusion->darkZeri = dark;
        // Both flags are static and still true after the first pass. Without this reset the first
        // check of the second pass would already find both puzzles solved.
        Level8KitesPuzzle::KitesPuzzleSolved = false;
        Level8PencilsPuzzle::PencilsPuzzleSolved = false;
        StepFrames(1);

        (kitesFirst ? Level8KitesPuzzle::KitesPuzzleSolved : Level8PencilsPuzzle::PencilsPuzzleSolved) = true;
        // With only one flag set the call must do nothing, and must leave the conclusion able to
        // run when it is called again.
        conclusion->CheckCrowConclusion();
        EXPECT_TRUE(director->moves.empty());
        (kitesFirst ? Level8PencilsPuzzle::PencilsPuzzleSolved : Level8KitesPuzzle::KitesPuzzleSolved) = true;
        conclusion->CheckCrowConclusion();
        // Compares the whole list, so a second move or a premature way back fails too. The
        // assertion ends the test, both passes included.
        ASSERT_EQ(director->moves, std::vector<FrameIndex>{FrameIndex::DIRECTION_1});
        EXPECT_FALSE(crowAnimator->enabled());
        StepSeconds(1.05f);
        EXPECT_TRUE(crowAnimator->enabled()) << "the crow animates when the camera is on the dark half";
        EXPECT_EQ(director->Count(FrameIndex::DIRECTION_2), 1) << "the way back is asked for at once";
        EXPECT_FALSE(dark->activeSelf());
        // The dark half thus appears about 3 s after the check: roughly one for the camera to
        // arrive and two more after that.
        StepSeconds(2);
        EXPECT_TRUE(dark->activeSelf()) << "2 s later";
        engine->world().Destroy(&crow->gameObject());
        engine->world().Destroy(dark);
        engine->world().Destroy(&conclusion->gameObject());
        // Runs a frame after the Destroy calls, so that the second pass builds its objects of the
        // same names without the old ones around.
        StepFrames(1);
    }
}

}  // namespace
}  // namespace game::test
