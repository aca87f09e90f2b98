/*
 * Plays the level 1 opening on a rig built in code and checks that clicks on the sketch start the
 * level a single time. Each test begins with a sketch of two sprites, a disabled intro and a
 * recording director. Clicks go straight to the sketch's handler and time is stepped by hand; the
 * outcome is read from the director's counts, the dissolve material and the shared interaction
 * gate in ssm.
 */
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Screen.h"
#include "game/inventory/InventoryManager.h"
#include "game/levels/level1/Level1CameraDirector.h"
#include "game/levels/level1/Level1Intro.h"
#include "game/levels/level1/LogicLevel1IntroSketch.h"
#include "game/world/SceneSelectionManager.h"
#include "tests/game/support/RecordingDirector.h"
#include "tests/game/support/LevelRigFixture.h"

namespace game::test {
namespace {

class Level1IntroTest : public LevelRigFixture {
protected:
    RecordingDirector<Level1CameraDirector>* director = nullptr;
    LogicLevel1IntroSketch* sketch = nullptr;
    engine::SpriteRenderer* dissolve = nullptr;
    Level1Intro* intro = nullptr;

    void SetUp() override {
        LevelRigFixture::SetUp();
        director = Make("Director")->AddComponent<RecordingDirector<Level1CameraDirector>>();
        intro = Make("Intro")->AddComponent<Level1Intro>();
        // Starts disabled, so that enabled() at the end proves it was turned on during the run.
        intro->enabled(false);
        auto* go = Make("Sketch");
        auto* sprite = go->AddComponent<engine::SpriteRenderer>();
        auto* part = Make("SketchLines");
        part->SetParent(go);
        dissolve = part->AddComponent<engine::SpriteRenderer>();
        sketch = go->AddComponent<LogicLevel1IntroSketch>();
        sketch->Level1IntroInstance = intro;
        sketch->SketchSprite = sprite;
        sketch->SketchSprites = {sprite, dissolve};
        StepFrames(1);
    }
};

TEST_F(Level1IntroTest, TheIntroPlaysOnceWhateverIsClickedAndWhen) {
    struct Case {
        const char* name;
        std::vector<float> clicksAt;  // seconds after the sketch started
        bool dissolveSprite = true;
    } cases[] = {
        {"one click after the delay", {6}},
        {"an early click, then one when the delay ends", {1, 5.5f}},
        {"clicks before, during and after the dissolve", {0.5f, 3, 6.5f, 12}},
        {"no dissolve sprite authored: the level still starts", {6}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already called SetUp once; tearing down first gives each case a fresh
        // rig, and the last rig is left for the framework's own TearDown.
        TearDown();
        SetUp();
        if (!c.dissolveSprite) sketch->SketchSprites = {sketch->SketchSprite};
        EXPECT_FALSE(ssm->PlayerInteractionAllowed()) << "nothing may be clicked before the delay";
        float now = 0;
        bool dissolving = false;
        for (float at : c.clicksAt) {
            // Click times are absolute, so only the gap is stepped: {1, 5.5} waits 1 s, then 4.5
            // s.
            StepSeconds(at - now);
            now = at;
            // True from the first click on, even one made before the delay ended, so the click at
            // 5.5 s must still find the gate closed.
            if (dissolving) {
                EXPECT_FALSE(ssm->PlayerInteractionAllowed()) << "the gate stays closed through the dissolve";
            }
            sketch->OnMouseClickObject({});
            dissolving = true;
        }
        StepSeconds(20);
        EXPECT_EQ(director->Count("ZoomOUtFromLevel1Intro"), 1);
        EXPECT_EQ(director->Count("SketchDissolved"), 1);
        EXPECT_TRUE(intro->enabled());
        EXPECT_FALSE(sketch->gameObject().activeSelf());
        EXPECT_TRUE(ssm->catSceneActive);
        EXPECT_FALSE(ssm->crowSceneActive);
    }
}

TEST_F(Level1IntroTest, TheDelayOpensTheGateWhenNobodyClicked) {
    // 4.9 s and then 5.1 s bracket the opening of the gate.
    StepSeconds(4.9f);
    EXPECT_FALSE(ssm->PlayerInteractionAllowed());
    EXPECT_FALSE(engine::Cursor::visible());
    StepSeconds(0.2f);
    EXPECT_TRUE(ssm->PlayerInteractionAllowed());
    EXPECT_TRUE(engine::Cursor::visible());
    sketch->OnMouseClickObject({});
    // Set by the click itself, since no frame has run in between; the threshold needs stepped time
    // to reach 1.
    EXPECT_FLOAT_EQ(dissolve->material()->GetFloat("_GrayScale"), 30);
    StepSeconds(6.1f);
    EXPECT_NEAR(dissolve->material()->GetFloat("_Threshold"), 1, 1e-3);
}

}  // namespace
}  // namespace game::test
