// Level 7's frame: it opens in the crow world behind the sketch, which answers after 5 s and
// hands over to the zoom-out only when its 10 s fade is done; the lights come on with control.
// The cat and the crow only switch worlds.

#include "engine/render/Material.h"
#include "game/levels/level7/Level7Intro.h"
#include "game/levels/level7/Level7IntroSketch.h"
#include "game/levels/level7/Level7LogicCat.h"
#include "game/levels/level7/Level7LogicCrow.h"
#include "tests/game/level7/Level7Fixture.h"

namespace game::test {
namespace {

// Runs the opening of the level and the world switches, with each test building the objects it
// needs. A click on the sketch starts its dissolve; when that is over the sketch turns itself off
// and the intro asks the director for the first move, whose end brings the lights and the player's
// control. The last test clicks the cat and the crow in turn while an item is carried.
class Level7Flow : public Level7Fixture {};

TEST_F(Level7Flow, TheSketchDissolvesFullyBeforeTheZoomOutAndTheLightsComeOnWithControl) {
    // Starting from the cat world makes the crow world seen after the first frame the intro's
    // doing.
    ssm->catSceneActive = true;
    ssm->crowSceneActive = false;
    auto* lights = MakeOff("ObjectsOfLight");
    auto* intro = Make("Intro")->AddComponent<Level7Intro>();
    intro->Level7CameraDirectorInstance = director;
    intro->ObjectsOfLight = lights;
    // Kept inactive until the intro and the sprite list are assigned, so the sketch never runs
    // half wired.
    auto* go = MakeOff("IntroSketch");
    go->AddComponent<engine::BoxCollider2D>()->size({19.2f, 10.8f});
    auto* sketch = Sprite("Sketch", go, "foreground");
    sketch->materialName("Sprites/SketchDissolve");
    auto* overlay = Sprite("Overlay", go, "foreground");
    auto* logic = go->AddComponent<Level7IntroSketch>();
    logic->Level7IntroInstance = intro;
    logic->SketchSprites = {sketch, overlay};
    go->SetActive(true);
    StepFrames(1);
    EXPECT_TRUE(ssm->crowSceneActive);
    EXPECT_FALSE(ssm->catSceneActive);
    EXPECT_FALSE(ssm->PlayerInteractionAllowed());
    StepSeconds(5.1f);
    // An assertion, because the click below has no effect while interaction is locked.
    ASSERT_TRUE(ssm->PlayerInteractionAllowed());

    LeftClick(*go);
    EXPECT_FALSE(ssm->PlayerInteractionAllowed());
    EXPECT_FLOAT_EQ(sketch->material()->GetFloat("_GrayScale"), 30);
    // 9.9 s and then 0.2 s bracket the 10 s fade: the sketch is still there just before the end
    // and gone just after it.
    StepSeconds(9.9f);
    EXPECT_TRUE(director->moves.empty()) << "the zoom-out waits for the end of the fade, not a fixed time";
    EXPECT_TRUE(go->activeSelf());
    StepSeconds(0.2f);
    EXPECT_FALSE(go->activeSelf());
    ASSERT_EQ(director->moves, std::vector<FrameIndex>{FrameIndex::DIRECTION_1});
    EXPECT_FALSE(lights->activeSelf());
    // Covers the recorded move; the lights were still off while it ran.
    StepSeconds(1.1f);
    EXPECT_TRUE(lights->activeSelf());
    EXPECT_TRUE(ssm->PlayerInteractionAllowed());
}

TEST_F(Level7Flow, ASketchAuthoredWithoutItsOverlayStillGoesAndStartsTheLevel) {
    auto* intro = Make("Intro")->AddComponent<Level7Intro>();
    intro->Level7CameraDirectorInstance = director;
    auto* go = MakeOff("IntroSketch");
    go->AddComponent<engine::BoxCollider2D>()->size({19.2f, 10.8f});
    auto* logic = go->AddComponent<Level7IntroSketch>();
    logic->Level7IntroInstance = intro;
    // One sprite instead of two, and no light objects on the intro either: the dissolve must still
    // reach its end and hand over.
    logic->SketchSprites = {Sprite("Sketch", go, "foreground")};
    go->SetActive(true);
    StepSeconds(5.1f);
    LeftClick(*go);
    // Uses the sketch's own constant, so the wait follows a change of the fade's length.
    StepSeconds(Level7IntroSketch::kDissolveSeconds + 0.1f);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(director->moves, std::vector<FrameIndex>{FrameIndex::DIRECTION_1});
}

TEST_F(Level7Flow, TheCatAndTheCrowSwitchWorldsAndLeaveTheCarriedItemsLayerAlone) {
    auto* sw = MakeWorldSwitch();
    auto* cat = Target("Cat")->AddComponent<Level7LogicCat>();
    auto* crow = Target("Crow")->AddComponent<Level7LogicCrow>();
    auto* drawing = Make("Drawing");
    OnLayer(drawing, "CROW");
    ASSERT_TRUE(inv->AddObjectToInventory(drawing));
    // The crow world is active after MakeWorldSwitch, so the cat is clicked first; each 3.1 s wait
    // lets one transition finish before the next click.
    LeftClick(*cat);
    EXPECT_TRUE(sw->_transitionIsActive);
    StepSeconds(3.1f);
    EXPECT_TRUE(ssm->catSceneActive);
    LeftClick(*crow);
    StepSeconds(3.1f);
    EXPECT_TRUE(ssm->crowSceneActive);
    // After two switches the carried drawing must still have the layer it was given, and still be
    // held.
    EXPECT_EQ(LayerOf(drawing), "CROW");
    EXPECT_TRUE(inv->Holds(drawing));
}

}  // namespace
}  // namespace game::test
