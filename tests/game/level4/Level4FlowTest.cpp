// Level 4's frame: it opens in the crow world behind its sketch, which dissolves once; the cat and
// the crow carry an item that may cross worlds onto the other world's layer.

#include "engine/render/Material.h"
#include "game/levels/level4/Level4Intro.h"
#include "game/levels/level4/Level4IntroSketch.h"
#include "game/levels/level4/Level4LogicCat.h"
#include "game/levels/level4/Level4LogicCrow.h"
#include "game/world/ProjectLayers.h"
#include "game/world/SceneSwitchPostEffect.h"
#include "tests/game/level4/Level4Fixture.h"

namespace game::test {
namespace {

class Level4Flow : public Level4Fixture {
protected:
    // Asks the rig for a camera pan; the other fields of the definition keep their defaults.
    LevelRigDef RigDef() const override { return {.cameraPan = true}; }
};

TEST_F(Level4Flow, TheLevelOpensInTheCrowWorldWhateverWorldCameBefore) {
    // Starts from the opposite of the expected world, so the test passes only if the intro sets
    // both flags itself.
    ssm->catSceneActive = true;
    ssm->crowSceneActive = false;
    Make("Intro")->AddComponent<Level4Intro>();
    StepFrames(1);
    EXPECT_FALSE(ssm->catSceneActive);
    EXPECT_TRUE(ssm->crowSceneActive);
    EXPECT_FALSE(ssm->PlayerInteractionAllowed()) << "until the sketch answers";
}

TEST_F(Level4Flow, TheSketchAnswersAfter5sAndDissolvesOnce) {
    Make("Intro")->AddComponent<Level4Intro>();
    auto* go = Target("IntroSketch", {0, 0, 0}, {19.2f, 10.8f});
    auto* sketch = SpriteObject("Sketch", go, "foreground");
    // The click writes _GrayScale into this material, which the test reads back below.
    sketch->GetComponent<engine::SpriteRenderer>()->materialName("Sprites/SketchDissolve");
    auto* overlay = SpriteObject("Overlay", go, "foreground");
    auto* logic = go->AddComponent<Level4IntroSketch>();
    logic->cameraDirector = director;
    logic->SketchSprites = {sketch->GetComponent<engine::SpriteRenderer>(), overlay->GetComponent<engine::SpriteRenderer>()};
    // 4.9 s and then 5.1 s bracket the sketch's wait of 5 s.
    StepSeconds(4.9f);
    EXPECT_FALSE(ssm->PlayerInteractionAllowed());
    StepSeconds(0.2f);
    ASSERT_TRUE(ssm->PlayerInteractionAllowed());

    LeftClick(*go);
    EXPECT_FALSE(ssm->PlayerInteractionAllowed());
    ASSERT_EQ(director->moves, std::vector<FrameIndex>{FrameIndex::DIRECTION_1});
    EXPECT_FLOAT_EQ(sketch->GetComponent<engine::SpriteRenderer>()->material()->GetFloat("_GrayScale"), 30);
    StepSeconds(1.1f);
    EXPECT_TRUE(ssm->PlayerInteractionAllowed()) << "the zoom-out gave control back";
    // Interaction is allowed again by now, so this click is not refused by the lock; the sketch
    // itself must ignore it.
    LeftClick(*go);
    EXPECT_EQ(director->moves.size(), 1u) << "one dissolve, one intro";
    EXPECT_FALSE(go->GetComponent<engine::Collider2D>()->enabled()) << "the fading sketch lets clicks through";
    // About 5.1 s after the first click the sketch sprite is off while its parent lives on; the
    // parent goes by about 10.2 s.
    StepSeconds(4);
    EXPECT_FALSE(sketch->activeSelf()) << "the sketch is gone half-way";
    EXPECT_TRUE(go->activeSelf());
    StepSeconds(5.1f);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(Level4Flow, TheCatAndTheCrowCarryOnlyTheirListedItemsAcross) {
    // Made only to be present in the scene; the test never touches it.
    auto* sw = Make("WorldSwitch")->AddComponent<SceneSwitchPostEffect>();
    (void)sw;
    auto* cat = Target("Cat", {0, 0, 0})->AddComponent<Level4LogicCat>();
    auto* crow = Target("Crow", {1, 0, 0})->AddComponent<Level4LogicCrow>();
    auto* lamp = Make("Lamp");
    lamp->layer(ProjectLayers::kCrow);
    auto* shade = engine->world().CreateObject("Shade", lamp);
    shade->layer(ProjectLayers::kCrow);
    // An inactive child shows that the layer change walks the whole carried object, not just its
    // active parts.
    shade->SetActive(false);
    auto* stick = Make("Stick");
    stick->layer(ProjectLayers::kCat);
    cat->Inventory = inv;
    // Each animal has its own list. The lamp is in both, so it can make the round trip: the cat
    // moves it to the cat layer, the crow back to the crow layer.
    cat->CrowWorldPickableObjects = {lamp};
    crow->Inventory = inv;
    crow->CatWorldPickableObjects = {lamp};
    StepFrames(1);

    ASSERT_TRUE(inv->AddObjectToInventory(lamp));
    LeftClick(*cat);
    EXPECT_EQ(lamp->layer(), ProjectLayers::kCat);
    EXPECT_EQ(shade->layer(), ProjectLayers::kCat) << "inactive children too";
    LeftClick(*crow);
    EXPECT_EQ(lamp->layer(), ProjectLayers::kCrow);

    // The inventory holds one object, so the lamp has to leave before the stick goes in.
    ASSERT_TRUE(inv->RemoveObjectFromInventory());
    ASSERT_TRUE(inv->AddObjectToInventory(stick));
    // The crow is the one to click here: the stick is already on the cat layer, so a click on the
    // cat could not show whether its layer was left alone.
    LeftClick(*crow);
    EXPECT_EQ(stick->layer(), ProjectLayers::kCat) << "in neither list: it keeps its layer";
}

}  // namespace
}  // namespace game::test
