/*
 * Plays the level's opening: input is refused until the sketch's delay is over, then a click
 * starts one camera move and fades the sketch away. The first test adds the world switch and stops
 * once the player has control; the second clicks the sketch repeatedly and follows the fade to its
 * end.
 */
#include "engine/render/Material.h"
#include "engine/runtime/Screen.h"
#include "game/levels/level3/Level3Intro.h"
#include "game/levels/level3/Level3IntroSketch.h"
#include "tests/game/level3/Level3Fixture.h"

namespace game::test {
namespace {

class Level3IntroTest : public Level3Fixture {
protected:
    struct Sketch {
        engine::GameObject* go;
        Level3IntroSketch* logic;
        engine::SpriteRenderer* sprites[3];
    };
    // Builds the sketch inactive and activates it only when the director and sprite list are set.
    // Sprite 0 sits on the root and carries the dissolve material, while sprites 1 and 2 are child
    // overlays whose fade is read from their colour's alpha.
    Sketch MakeSketch() {
        auto* go = MakeOff("IntroSketch");
        OnLayer(go, "CROW");
        Sketch s{go, nullptr, {}};
        s.sprites[0] = go->AddComponent<engine::SpriteRenderer>();
        s.sprites[0]->materialName("Sprites/SketchDissolve");
        for (int i = 1; i < 3; ++i) s.sprites[i] = engine->world().CreateObject("Overlay" + std::to_string(i), go)->AddComponent<engine::SpriteRenderer>();
        go->AddComponent<engine::BoxCollider2D>()->size({19.2f, 10.8f});
        s.logic = go->AddComponent<Level3IntroSketch>();
        s.logic->Level3CameraDirectorInstance = director;
        for (auto* sprite : s.sprites) s.logic->SketchSprites.push_back(sprite);
        go->SetActive(true);
        return s;
    }
};

TEST_F(Level3IntroTest, TheLevelOpensInTheCrowWorldAndTheSketchAnswersAfterItsDelay) {
    Make("Intro")->AddComponent<Level3Intro>();
    MakeWorldSwitch();
    MakeSketch();
    StepFrames(2);
    EXPECT_TRUE(ssm->crowSceneActive);
    EXPECT_FALSE(ssm->catSceneActive);
    EXPECT_FALSE(ssm->PlayerInteractionAllowed());
    EXPECT_FALSE(engine::Cursor::visible());
    // Checks just before the delay ends and again about 0.1 s after it, so an answer that comes
    // early fails as well as one that comes late.
    StepSeconds(Level3IntroSketch::kAnswerDelay - 0.2f);
    EXPECT_FALSE(ssm->PlayerInteractionAllowed()) << "refused until the sketch's delay is over";
    StepSeconds(0.3f);
    EXPECT_TRUE(ssm->PlayerInteractionAllowed());
    EXPECT_TRUE(engine::Cursor::visible());
}

TEST_F(Level3IntroTest, TheIntroPlaysOnceHoweverOftenTheFadingSketchIsClicked) {
    Make("Intro")->AddComponent<Level3Intro>();
    Sketch sketch = MakeSketch();
    StepSeconds(Level3IntroSketch::kAnswerDelay + 0.1f);
    LeftClick(*sketch.go);
    EXPECT_FALSE(ssm->PlayerInteractionAllowed());
    EXPECT_EQ(sketch.sprites[0]->material()->GetFloat("_GrayScale"), 30);
    EXPECT_FALSE(sketch.go->GetComponent<engine::Collider2D>()->enabled()) << "the courtyard under the fading sketch answers";
    StepSeconds(director->moveSeconds + 0.1f);
    ASSERT_TRUE(ssm->PlayerInteractionAllowed()) << "the zoom-out gives control back";

    // The player clicks on again while the sketch still fades.
    for (int i = 0; i < 3; ++i) {
        LeftClick(*sketch.go);
        StepSeconds(1);
    }
    EXPECT_EQ(director->moves, std::vector<FrameIndex>{FrameIndex::DIRECTION_1});
    EXPECT_TRUE(ssm->PlayerInteractionAllowed());
    EXPECT_TRUE(sketch.go->activeSelf());
    // Since the first click, moveSeconds + 0.1 and then 3 s have passed, so this step ends at
    // kFadeSeconds + moveSeconds + 0.1. It needs kFadeSeconds to be at least 3.
    StepSeconds(Level3IntroSketch::kFadeSeconds - 3);
    EXPECT_FALSE(sketch.go->activeSelf()) << "gone once its overlay has faded";
    // The sketch is deactivated, not destroyed, so its material and sprites can still be read.
    EXPECT_NEAR(sketch.sprites[0]->material()->GetFloat("_Threshold"), 1, 1e-3);
    EXPECT_NEAR(sketch.sprites[2]->color().a, 0, 1e-3);
}

}  // namespace
}  // namespace game::test
