// The stinky monster: the cat-world pencils hand out colours, a wrong colour flies home shrinking
// and is not counted, a required one tints the monster's glow, is used up and takes its pencil's
// collider; the third starts the sequence that ends in the crow world, whatever the player did.

#include "engine/camera/CameraComponents.h"
#include "game/levels/level7/Level7InventoryActionsPencilColor.h"
#include "game/levels/level7/Level7LogicCatWorldPencil.h"
#include "game/levels/level7/Level7LogicPencilColor.h"
#include "game/levels/level7/Level7LogicStinkyMonster.h"
#include "game/levels/level7/Level7StinkyMonsterPuzzle.h"
#include "game/presentation/GlowEffects.h"
#include "tests/game/level7/Level7Fixture.h"

namespace game::test {
namespace {

// Drives the stinky monster puzzle from a table of four colours, three of them required. SetUp
// turns each entry into a pencil, a hidden colour beneath it and a record in the monster's list,
// all under the same index. Take fetches a colour from its pencil, and a click on the monster then
// either refuses it or uses it up and counts it. The third counted colour starts a timed sequence,
// which the last test follows step by step while the player switches worlds in the middle of it.
struct Colour {
    const char* name;
    engine::Color hue;
    bool required;
};
// The tests address these by index: 0 is the one refused, and 1 to 3 are required. Reordering the
// table would change what each test checks.
const Colour kColours[] = {{"Green", {0.3f, 0.7f, 0.3f, 1}, false}, {"Red", {0.9f, 0.3f, 0.25f, 1}, true},
                           {"Yellow", {0.95f, 0.8f, 0.2f, 1}, true}, {"Blue", {0.25f, 0.5f, 0.85f, 1}, true}};

class Level7Stinky : public Level7Fixture {
protected:
    std::vector<engine::GameObject*> pencils, colours;
    Level7LogicStinkyMonster* monster = nullptr;
    Level7StinkyMonsterPuzzle* puzzle = nullptr;
    engine::SpriteGlowComponent* glow = nullptr;
    engine::GameObject *catStinky = nullptr, *crowStinky = nullptr, *cup = nullptr, *crowPencils = nullptr;
    engine::GameObject *standingZeri = nullptr, *crowOnWindow = nullptr;
    engine::AnimatorComponent *darkZeri = nullptr, *floorEyes = nullptr;
    engine::BoxCollider2D* balloonMonster = nullptr;
    SceneSwitchPostEffect* worlds = nullptr;

    void SetUp() override {
        Level7Fixture::SetUp();
        worlds = MakeWorldSwitch();
        // Set after MakeWorldSwitch, which leaves the crow world active; the puzzle starts in the
        // cat world.
        ssm->catSceneActive = true;
        ssm->crowSceneActive = false;
        MakeCatCameraShaker();
        cup = Make("PencilCup");
        cup->AddComponent<engine::SpriteRenderer>();
        auto* pencilsAnimator = Animate(cup, "CatPencils", /*held=*/true);
        auto* monsterObject = Target("CatStinky", {2.3f, -0.6f, 0}, {3, 3});
        // Inactive while its components and references are filled in, and activated further down
        // once they are complete.
        monsterObject->SetActive(false);
        catStinky = monsterObject;
        monsterObject->AddComponent<engine::SpriteRenderer>();
        glow = monsterObject->AddComponent<engine::SpriteGlowComponent>();
        // The starting red of 0.5 is below the red pencil's 0.9 and the green of 0.6 is above its
        // 0.3, so a blend towards that pencil shows in both channels.
        glow->glowColor({0.5f, 0.6f, 0.3f, 1});
        auto* blender = monsterObject->AddComponent<ColorBlender>();
        blender->glowEffect = glow;
        auto* catStinkyAnimator = Animate(monsterObject, "Vanish", true);
        crowStinky = Make("CrowStinky");
        crowStinky->AddComponent<engine::SpriteRenderer>();
        auto* crowStinkyAnimator = Animate(crowStinky, "Vanish", true);
        crowPencils = MakeOff("CrowWorldPencils");
        standingZeri = MakeOff("StandingZeri");
        crowOnWindow = MakeOff("CrowOnWindow");
        auto* dark = Make("DarkZeri");
        dark->AddComponent<engine::SpriteRenderer>();
        darkZeri = Animate(dark, "DarkZeri", true);
        floorEyes = Animate(Make("FloorEyes"), "FloorEyes");
        balloonMonster = Target("BalloonMonster")->GetComponent<engine::BoxCollider2D>();
        // Off from the start, so that finding it enabled later shows the third colour opened the
        // next puzzle.
        balloonMonster->enabled(false);

        puzzle = Make("StinkyPuzzle")->AddComponent<Level7StinkyMonsterPuzzle>();
        puzzle->Level7CameraDirectorInstance = director;
        puzzle->CrowOnWindow = crowOnWindow;
        puzzle->StandingZeri = standingZeri;
        puzzle->CrowWorldPencils = crowPencils;
        puzzle->PencilsAnimator = pencilsAnimator;
        puzzle->DarkZeriAnimator = darkZeri;
        puzzle->FloorEyesAnimator = floorEyes;
        puzzle->CatStinkyMonsterAnimator = catStinkyAnimator;
        puzzle->CrowStinkyMonsterAnimator = crowStinkyAnimator;
        puzzle->BalloonMonsterCollider = balloonMonster;

        monster = monsterObject->AddComponent<Level7LogicStinkyMonster>();
        monster->Inventory = inv;
        monster->colorBlender = blender;
        monster->glowEffect = glow;
        monster->Level7StinkyMonsterPuzzleInstance = puzzle;
        monsterObject->SetActive(true);
        // Pencils stand at x -1.3, -1.0, -0.7 and -0.4. The step of 0.3 equals the collider width,
        // so neighbours touch without covering each other.
        float x = -1.3f;
        for (const Colour& c : kColours) {
            auto* pencil = Target(std::string("Pencil") + c.name, {x, 1.2f, 0}, {0.3f, 1.1f});
            auto* colour = Child(pencil, std::string("Color") + c.name);
            // Set after parenting and in world space: the colour's home is (x, 2.5), above its
            // pencil at y 1.2. The refused colour has to fly back to this point.
            colour->transform().position({x, 2.5f, 0});
            OnLayer(colour, "CAT");
            auto* sprite = colour->AddComponent<engine::SpriteRenderer>();
            sprite->sortingLayerName("midground");
            sprite->color(c.hue);
            // Starts switched off; the first test checks that it is on again after the first
            // frame, while the object itself is hidden.
            sprite->enabled(false);
            colour->AddComponent<Level7InventoryActionsPencilColor>();
            colour->AddComponent<Level7LogicPencilColor>()->Inventory = inv;
            auto* give = pencil->AddComponent<Level7LogicCatWorldPencil>();
            give->Inventory = inv;
            give->PencilColorObject = colour;
            // Filled by position: whether it is required, the colour object, the pencil's collider
            // to disable, and the sprite that carries the hue.
            monster->AllPencils.push_back({c.required, colour, pencil->GetComponent<engine::BoxCollider2D>(), sprite});
            pencils.push_back(pencil);
            colours.push_back(colour);
            x += 0.3f;
        }
        // The list is complete only now, so this first frame comes after the loop; the tests rely
        // on it to find the colours hidden.
        StepFrames(1);
    }
    /// Takes colour `i` from its pencil and waits for it to reach the slot.
    void Take(std::size_t i) {
        LeftClick(*pencils[i]);
        StepSeconds(1.1f);
    }
};

TEST_F(Level7Stinky, ColoursHideUntilHandedOutAndAWrongOneFliesHomeShrinkingUncounted) {
    for (auto* c : colours) EXPECT_FALSE(c->activeSelf()) << c->name();
    EXPECT_TRUE(colours[0]->GetComponent<engine::SpriteRenderer>()->enabled()) << "its picture is ready for the hand-out";
    Take(0);
    ASSERT_TRUE(inv->Holds(colours[0]));
    EXPECT_TRUE(colours[0]->activeSelf());
    EXPECT_NEAR(colours[0]->transform().localScale().x, 0.8f, 0.01f);
    EXPECT_EQ(colours[0]->GetComponent<engine::SpriteRenderer>()->sortingLayerName(), "UI");
    EXPECT_TRUE(Logged("PencilGreen, Object clicked, name: "));

    LeftClick(*monster);
    // The slot is free as soon as the monster refuses the colour, before the flight home has run.
    EXPECT_FALSE(inv->inventoryIsFull);
    StepSeconds(1.1f);
    engine::Vec3 home = colours[0]->transform().position();
    EXPECT_NEAR(home.x, -1.3f, 0.01f);
    EXPECT_NEAR(home.y, 2.5f, 0.01f);
    EXPECT_NEAR(colours[0]->transform().localScale().x, 0, 0.01f) << "shrunk to nothing on the way";
    EXPECT_TRUE(colours[0]->activeSelf()) << "a refused colour stays, shrunk, at its place";
    EXPECT_EQ(colours[0]->GetComponent<engine::SpriteRenderer>()->sortingLayerName(), "midground");
    // The count is static and not tied to one puzzle object. When the tests share a process, this
    // 0 and the next test's 1 hold only if it starts over for each level built.
    EXPECT_EQ(Level7StinkyMonsterPuzzle::NumberOfColorsAppliedOnMonster, 0);
    EXPECT_FALSE(Playing(sfx->ColorApply));
    EXPECT_TRUE(pencils[0]->GetComponent<engine::BoxCollider2D>()->enabled());

    // A refusal does not spend the pencil: the same colour can be taken again, and its scale must
    // recover from 0 to 0.8.
    Take(0);
    EXPECT_NEAR(colours[0]->transform().localScale().x, 0.8f, 0.01f) << "the next hand-out grows it back";
    // The other way home: a colour put back by the player is hidden on arrival, whereas a refused
    // one stays active at scale 0.
    RightClick(*colours[0]);
    StepSeconds(1.1f);
    EXPECT_FALSE(colours[0]->activeSelf()) << "put back, it is hidden again";
    EXPECT_EQ(LayerOf(colours[0]), "CAT");
}

TEST_F(Level7Stinky, ARequiredColourTintsTheGlowAndTakesOnlyItsOwnPencil) {
    const engine::Color before = glow->glowColor();
    Take(1);
    LeftClick(*monster);
    EXPECT_FALSE(colours[1]->activeSelf()) << "used up on the monster at once";
    EXPECT_FALSE(pencils[1]->GetComponent<engine::BoxCollider2D>()->enabled());
    // Only the matching pencil may lose its collider, so the other three are checked as well.
    for (std::size_t i : {0u, 2u, 3u}) EXPECT_TRUE(pencils[i]->GetComponent<engine::BoxCollider2D>()->enabled()) << i;
    EXPECT_TRUE(Playing(sfx->ColorApply));
    EXPECT_EQ(Level7StinkyMonsterPuzzle::NumberOfColorsAppliedOnMonster, 1);
    // The blend is sampled at 1 s, when red must have risen, and at 2.1 s, when red and green must
    // be within 0.02 of the pencil's hue.
    StepSeconds(1);
    EXPECT_GT(glow->glowColor().r, before.r) << "blending towards red";
    StepSeconds(1.1f);
    EXPECT_NEAR(glow->glowColor().r, kColours[1].hue.r, 0.02f);
    EXPECT_NEAR(glow->glowColor().g, kColours[1].hue.g, 0.02f);
    // One colour neither opens the balloon monster nor starts a camera move.
    EXPECT_FALSE(balloonMonster->enabled());
    EXPECT_TRUE(director->moves.empty());
}

TEST_F(Level7Stinky, TheThirdColourEndsInTheCrowWorldEvenWhenThePlayerSwitchedMeanwhile) {
    for (std::size_t i : {1u, 2u, 3u}) {
        Take(i);
        LeftClick(*monster);
        StepFrames(1);
    }
    EXPECT_TRUE(balloonMonster->enabled()) << "the balloon monster answers from now on";
    ASSERT_EQ(director->moves, std::vector<FrameIndex>{FrameIndex::DIRECTION_4});
    // Green was never used up, so its pencil can still be clicked and still logs; it is the count
    // of three that stops the hand-out.
    LeftClick(*pencils[0]);
    EXPECT_FALSE(inv->inventoryIsFull) << "three colours: the pencils hand out no more";
    EXPECT_TRUE(Logged("PencilGreen, Object clicked, name: "));

    StepSeconds(1.05f);
    EXPECT_TRUE(catStinky->GetComponent<engine::AnimatorComponent>()->enabled()) << "after the zoom: the cat-world monster vanishes";
    StepSeconds(1.6f + 2);
    EXPECT_FALSE(catStinky->activeSelf());
    EXPECT_TRUE(Playing(sfx->PencilsVanish));
    EXPECT_TRUE(cup->GetComponent<engine::AnimatorComponent>()->enabled());
    // Ends just after Zeri has stood up. The times named in the checks below count from here.
    StepSeconds(1.55f);
    EXPECT_FALSE(cup->activeSelf());
    EXPECT_TRUE(standingZeri->activeSelf());
    EXPECT_TRUE(crowOnWindow->activeSelf());
    EXPECT_TRUE(TriggerSet(floorEyes, "Close") || StateOf(floorEyes) == "Closing");

    // The player switches to the crow world and back to the cat world's door before the
    // sequence's own switch is due: that switch still ends in the crow world.
    worlds->TriggerTransition();
    // Lets the player's first switch finish in the crow world before the second one heads back to
    // the cat world.
    StepSeconds(3.1f);
    ASSERT_TRUE(ssm->crowSceneActive);
    worlds->TriggerTransition();
    // 3.1 + 1.9 = 5 s after Zeri stood, the moment the sequence's own switch is due, falls inside
    // the player's second transition.
    StepSeconds(1.9f);
    EXPECT_TRUE(worlds->_transitionIsActive) << "the player's switch back is still running at 5 s";
    // The player's switch has 3.1 - 1.9 = 1.2 s left, and the sequence's switch then gets its own
    // 3.1 s. That makes 9.3 s since Zeri stood, so the dark Zeri animator must still be off.
    StepSeconds(1.2f + 3.1f);
    EXPECT_TRUE(ssm->crowSceneActive);
    EXPECT_FALSE(ssm->catSceneActive);
    EXPECT_FALSE(darkZeri->enabled());
    // 9.3 + 0.7 reaches 10 s, and the 2 s step after it reaches 12 s; changing an earlier wait
    // would shift both checks.
    StepSeconds(0.7f);
    EXPECT_TRUE(darkZeri->enabled()) << "10 s after Zeri stood";
    EXPECT_FALSE(crowPencils->activeSelf());
    StepSeconds(2);
    EXPECT_TRUE(crowPencils->activeSelf()) << "12 s after";
    EXPECT_TRUE(crowStinky->GetComponent<engine::AnimatorComponent>()->enabled());
    EXPECT_TRUE(Playing(sfx->MonsterDisappear));
    // The camera must still be on its first move here; the second comes only after the crow-world
    // monster has had its time to vanish.
    EXPECT_EQ(director->moves.size(), 1u);
    StepSeconds(1.6f + 2.05f);
    EXPECT_EQ(director->moves, (std::vector<FrameIndex>{FrameIndex::DIRECTION_4, FrameIndex::DIRECTION_5}));
    // Lets the second move finish, after which the player has control again, still in the crow
    // world.
    StepSeconds(1.1f);
    EXPECT_TRUE(ssm->PlayerInteractionAllowed());
    EXPECT_TRUE(ssm->crowSceneActive);
}

}  // namespace
}  // namespace game::test
