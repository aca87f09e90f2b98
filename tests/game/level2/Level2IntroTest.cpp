/*
 * Plays the opening of the level, from the sketch that covers the screen to the storm behind it,
 * and checks what may be clicked and seen at each moment. Open builds the scene and must come
 * first, because it sets the pointers the tests use. From there time drives the order: after a
 * delay the sketch answers, its first click starts the dissolve, and the end of that brings
 * lightning, rain and the zoom back. The last test sets the light directly, to compare a flash in
 * calm mode with an ordinary one.
 */
#include "engine/render/Material.h"
#include "engine/runtime/Screen.h"
#include "game/core/CalmMode.h"
#include "game/levels/level2/Level2Intro.h"
#include "game/levels/level2/Level2LogicUmbrella.h"
#include "game/levels/level2/Level2ZeriInteractions.h"
#include "game/levels/level2/LogicLevel2IntroSketch.h"
#include "tests/game/level2/Level2Fixture.h"

#include <algorithm>

namespace game::test {
namespace {

class Level2IntroTest : public Level2Fixture {
protected:
    Level2Intro* intro = nullptr;
    LogicLevel2IntroSketch* sketch = nullptr;
    engine::SpriteRenderer* sketchSprite = nullptr;
    engine::SpriteRenderer* dissolve = nullptr;
    engine::PostProcessVolume* volume = nullptr;
    engine::ParticleEmitter* rain = nullptr;
    // In the order playground, foreground, monster, as Open assigns them to the intro.
    engine::GameObject* inks[3] = {};

    /// The level as it opens: the intro, its inks and monster, the storm's volume and rain, the sketch.
    void Open() {
        MakeWorldSwitch();
        volume = Make("Storm")->AddComponent<engine::PostProcessVolume>();
        auto* rainObject = MakeOff("Rain");
        rain = rainObject->AddComponent<engine::ParticleEmitter>();
        // Keeps the emitter silent when its object is switched on, so that rain seen playing later
        // was started by the intro.
        rain->playOnAwake = false;
        rainObject->SetActive(true);
        auto* introObject = MakeOff("Intro");
        intro = introObject->AddComponent<Level2Intro>();
        const char* names[] = {"PlaygroundInk", "ForgroundInk", "Monster"};
        // Created switched on, so their being hidden once the level is open is the intro's doing.
        for (int i = 0; i < 3; ++i) inks[i] = Make(names[i]);
        intro->PlaygroundInk = inks[0];
        intro->ForgroundInk = inks[1];
        intro->Monster = inks[2];
        intro->MyPostProcessVolume = volume;
        intro->Rain = rain;
        // Switched on after its references are set, since the intro needs the inks and the volume
        // from the start.
        introObject->SetActive(true);

        auto* go = MakeOff("IntroSketch");
        OnLayer(go, "CROW");
        // Centred on the origin, the sketch reaches 9.6 units to each side and 5.4 up and down, so
        // the objects the tests put at (-4, -2) and (0, -2) lie behind it.
        Clickable(go, {0, 0, 0}, {19.2f, 10.8f});
        sketchSprite = go->AddComponent<engine::SpriteRenderer>();
        dissolve = Child(go, "Dissolve")->AddComponent<engine::SpriteRenderer>();
        // The tests read _GrayScale and _Threshold from this material to follow the dissolve.
        dissolve->materialName("Sprites/SketchDissolve");
        sketch = go->AddComponent<LogicLevel2IntroSketch>();
        sketch->Level2IntroInstance = intro;
        sketch->SketchSpriteRenderer = sketchSprite;
        sketch->SketchSprites = {dissolve};
        go->SetActive(true);
        StepFrames(1);
    }
    // In these tests 0 is the light at rest and a flash takes the value below it.
    float MaxLuminance() { return volume->profile().GetSettings("AutoExposure").GetFloat("maxLuminance"); }
};

TEST_F(Level2IntroTest, TheLevelOpensInTheStormyCrowWorldWithTheCameraHeld) {
    Open();
    EXPECT_TRUE(ssm->crowSceneActive);
    EXPECT_FALSE(ssm->catSceneActive);
    EXPECT_FALSE(ssm->PlayerInteractionAllowed());
    EXPECT_FALSE(engine::Cursor::visible());
    for (auto* hidden : inks) EXPECT_FALSE(hidden->activeSelf()) << hidden->name() << " waits for the first lightning";
    // The two steps close in on the delay from 0.2 s before it to 0.1 s after it.
    StepSeconds(LogicLevel2IntroSketch::kAnswerDelay - 0.2f);
    EXPECT_FALSE(ssm->PlayerInteractionAllowed());
    StepSeconds(0.3f);
    EXPECT_TRUE(ssm->PlayerInteractionAllowed());
    EXPECT_TRUE(engine::Cursor::visible());
}

// Before the intro has run the sketch alone may answer: with the gate open for the whole world,
// Zeri's light could be counted by a component not switched on yet, and the candles could call
// the cat before the storm has even begun.
TEST_F(Level2IntroTest, NothingButTheSketchAnswersBeforeTheIntroHasRun) {
    Open();
    auto* zeriObject = MakeOff("Zeri");
    OnLayer(zeriObject, "CROW");
    Clickable(zeriObject, {-4, -2, 0});
    auto* zeri = zeriObject->AddComponent<Level2ZeriInteractions>();
    // Zeri is switched off but the umbrella is not, so for the umbrella the refusal has to come
    // from the click routing.
    zeri->enabled(false);
    zeriObject->SetActive(true);
    auto* umbrellaObject = Make("Umbrella");
    OnLayer(umbrellaObject, "CROW");
    Clickable(umbrellaObject, {0, -2, 0});
    umbrellaObject->AddComponent<Level2LogicUmbrella>();
    StepSeconds(LogicLevel2IntroSketch::kAnswerDelay + 0.1f);
    // The gate must be open here, or the clicks below would be refused for that reason and prove
    // nothing about the sketch's exclusive right.
    ASSERT_TRUE(ssm->PlayerInteractionAllowed());

    Dispatch(*zeriObject);
    Dispatch(*umbrellaObject);
    EXPECT_EQ(zeri->NumberOfInteractions, 0);
    EXPECT_FALSE(Level2LogicUmbrella::UmbrellaIsopen);
    EXPECT_FALSE(Logged("object click with name: Umbrella"));

    // Even the component's own click does nothing while it is switched off.
    zeri->OnMouseClickObject({});
    EXPECT_EQ(zeri->NumberOfInteractions, 0);

    // The same route that refused the other two lets the sketch through.
    Dispatch(sketch->gameObject());
    EXPECT_TRUE(sketch->clicked);
    EXPECT_FALSE(ssm->PlayerInteractionAllowed()) << "the storm plays with the gate closed";
    EXPECT_EQ(ssm->exclusiveClickTarget.Get(), nullptr) << "after the intro every object answers again";
}

TEST_F(Level2IntroTest, TheSketchDissolvesOnceAndTheStormComesWithItsLightning) {
    Open();
    StepSeconds(LogicLevel2IntroSketch::kAnswerDelay + 0.1f);
    // Three clicks, one second apart, of which the first alone may count. If a later one restarted
    // the dissolve, it would end one or two seconds late and the checks on the lightning would
    // fail.
    for (int i = 0; i < 3; ++i) {
        sketch->OnMouseClickObject({});
        StepSeconds(1);
    }
    EXPECT_EQ(dissolve->material()->GetFloat("_GrayScale"), 30);
    EXPECT_TRUE(sketch->gameObject().activeSelf());
    EXPECT_FALSE(ssm->PlayerInteractionAllowed());
    // The dissolve ends 10 s after the first click; the lightning starts then.
    StepSeconds(LogicLevel2IntroSketch::kDissolveSeconds - 3 - 0.05f);
    // Still 0.05 s before the end of the dissolve; the four frames that follow step over it.
    EXPECT_EQ(MaxLuminance(), 0);
    StepFrames(4);
    EXPECT_FALSE(sketch->gameObject().activeSelf());
    EXPECT_NEAR(dissolve->material()->GetFloat("_Threshold"), 1, 1e-3);
    EXPECT_NEAR(sketchSprite->color().a, 0, 1e-3);
    EXPECT_EQ(MaxLuminance(), Level2Intro::kFlashLuminance);
    // The first flash has begun, but the inks wait until the flashing is done.
    for (auto* hidden : inks) EXPECT_FALSE(hidden->activeSelf());
    // Each of the two flashes has a dark and a light span, which makes four spans of
    // FlashingDuration.
    StepSeconds(4 * intro->FlashingDuration);
    EXPECT_EQ(MaxLuminance(), 0) << "two flashes, then the light is back";
    for (auto* shown : inks) EXPECT_TRUE(shown->activeSelf()) << shown->name() << " is there when the light comes back";
    EXPECT_TRUE(Playing(sfx->ThunderRain));
    // The thunder is already heard, while the rain follows kRainDelay later.
    EXPECT_FALSE(rain->isPlaying());
    StepSeconds(Level2Intro::kRainDelay);
    EXPECT_TRUE(rain->isPlaying());

    // About 1.4 s into the storm now; the zoom back comes 10 s after its start, once.
    EXPECT_EQ(Shot(), "IntroVirtualCamera");
    // With the delay of 10 s this steps 8.3 s, to about 9.7 s into the storm. The next 0.6 s lead
    // to about 10.3 s, past the zoom.
    StepSeconds(Level2Intro::kZoomBackDelay - 1.4f - 0.3f);
    EXPECT_EQ(Shot(), "IntroVirtualCamera");
    StepSeconds(0.6f);
    EXPECT_EQ(Shot(), "ZoomBackToZeriAndMonsterVirtualCamera");
    EXPECT_FALSE(ssm->PlayerInteractionAllowed());
}

TEST_F(Level2IntroTest, InCalmModeALightningIsAGentleFadeThatEndsInTheLight) {
    Open();
    CalmMode::Set(true);
    // Starts at the resting light, so it falls below 0 only if the fade really darkens the
    // picture.
    float darkest = 0;
    Level2Intro::SetMaxLuminance(volume, Level2Intro::kFlashLuminance);
    // Sampled after each frame, because the fade's lowest point may lie between the two calls that
    // set the light.
    for (int f = 0; f < 5; ++f) {
        StepFrames(1);
        darkest = std::min(darkest, MaxLuminance());
    }
    // Asks for the light back after five frames, and the fade then has 60 frames to arrive there.
    Level2Intro::SetMaxLuminance(volume, 0);
    for (int f = 0; f < 60; ++f) {
        StepFrames(1);
        darkest = std::min(darkest, MaxLuminance());
    }
    EXPECT_LT(darkest, 0) << "still a flash";
    // The values are negative, so a greater one is a milder flash: the fade may go no deeper than
    // the calm share of a full one.
    EXPECT_GE(darkest, Level2Intro::kFlashLuminance * Level2Intro::kCalmFlashShare - 1e-4);
    EXPECT_EQ(MaxLuminance(), 0);
    // Calm mode is a global setting. Switching it off is needed for the check below and keeps it
    // from reaching the tests that run later.
    CalmMode::Set(false);
    Level2Intro::SetMaxLuminance(volume, Level2Intro::kFlashLuminance);
    EXPECT_EQ(MaxLuminance(), Level2Intro::kFlashLuminance) << "struck at once out of calm mode";
}

}  // namespace
}  // namespace game::test
