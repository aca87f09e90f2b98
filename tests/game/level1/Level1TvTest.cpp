/*
 * Checks the TV's click toggle and its sound. Clicks go to LogicTv directly, two world event
 * channels are raised by hand, and the effects are read from the picture object and the emitter's
 * parameter targets. Audio runs silent, but with the level's bank loaded.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioEmitter.h"
#include "engine/content/AssetDatabase.h"
#include "game/levels/level1/LogicTv.h"
#include "game/world/ZeriGameEvent.h"
#include "tests/game/support/GameFixture.h"

namespace game::test {
namespace {

class Level1TvTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::RegisterAudioTypes();
        engine::InstallAudioSystem(*engine, /*silent=*/true);
        ASSERT_TRUE(engine::Audio::LoadBank("Level1"));
    }
    // at() fails for a parameter that was never set, so a missing write cannot pass as an expected
    // 0.
    static float Target(const engine::AudioEmitter& e, const std::string& parameter) { return e.parameterTargets().at(parameter); }
};

TEST_F(Level1TvTest, TheNoiseFollowsTheWorldEventsAndFadesOutWhenSwitchedOff) {
    auto* tvCat = engine::AssetDatabase::Get().Load<ZeriGameEvent>("level1/tvCatSoundEvent");
    auto* tvCrow = engine::AssetDatabase::Get().Load<ZeriGameEvent>("level1/tvCrowSoundEvent");
    auto* picture = Make("TvOn");
    picture->SetActive(false);
    auto* go = Make("Tv");
    auto* emitter = go->AddComponent<engine::AudioEmitter>();
    emitter->eventPath("event:/Level1/TvStatic");
    auto* tv = go->AddComponent<LogicTv>();
    tv->tvOn = picture;
    tv->eventEmitter = emitter;
    tv->tvCatSoundEvent = tvCat;
    tv->tvCrowSoundEvent = tvCrow;
    StepFrames(1);

    tv->OnMouseClickObject({});
    EXPECT_TRUE(picture->activeSelf());
    EXPECT_TRUE(emitter->IsPlaying());
    struct Raise {
        ZeriGameEvent* channel;
        float worldSwitch;
    } raises[] = {{tvCrow, 0}, {tvCat, 1}, {tvCrow, 0}};
    // Starting and ending with the crow event exercises both directions: the target must go 0, 1,
    // 0.
    for (const auto& r : raises) {
        r.channel->RaiseEvent();
        EXPECT_FLOAT_EQ(Target(*emitter, "WorldSwitch"), r.worldSwitch);
    }

    tv->OnMouseClickObject({});
    EXPECT_FALSE(picture->activeSelf());
    // Switching off is a pulse: ToOff goes to 1 on the click and is back at 0 within 0.15 s.
    EXPECT_FLOAT_EQ(Target(*emitter, "ToOff"), 1);
    StepSeconds(0.15f);
    EXPECT_FLOAT_EQ(Target(*emitter, "ToOff"), 0) << "ready to be switched on again";
}

}  // namespace
}  // namespace game::test
