/*
 * Drives SoundEmitter against a real AudioSystem that opens no device, and reads the results from
 * the system's voice list, the emitter's own state and the log. The fixture writes and loads a
 * bank with a fading loop, a one-shot and an overlapping event; tests then alternate emitter calls
 * with Step, which moves the system's time on. Voices are looked up in the system by event path,
 * so a sound can still be observed while it fades after its emitter has stopped or gone.
 */
#include "engine/audio/SoundEmitter.h"

#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "tests/engine/audio/AudioTestFiles.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace engine {
namespace {

constexpr float kFrame = 1.f / 60.f;

class SoundEmitterTest : public ::testing::Test {
protected:
    void SetUp() override {
        files.Sample("loop.wav", 1.f);
        files.Sample("hit.wav", 0.5f);
        files.Bank("Emit", R"({"events": [
            {"path": "event:/Loop", "bus": "Music", "loop": true, "stopFade": 0.5,
             "parameters": [{"name": "WorldSwitch", "seekSpeed": 1}],
             "layers": [{"sample": "loop.wav", "gain": {"parameter": "WorldSwitch", "points": [[0, 1], [1, 0]]}}]},
            {"path": "event:/Hit", "bus": "SFX", "sample": "hit.wav"},
            {"path": "event:/Bell", "bus": "SFX", "sample": "hit.wav", "replay": "overlap"}]})");
        AudioSystemDef def;
        def.bankDirs = {files.Banks()};
        def.sampleDirs = {files.Samples()};
        // Without a device the tests set the pace themselves through Update, so times and fades
        // come out the same on each run.
        def.openDevice = false;
        audio = std::make_unique<AudioSystem>(def);
        ASSERT_TRUE(audio->LoadBank("Emit"));
    }

    void Step(float seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.25 s is 15 frames even if the division gives
        // slightly less than 15, which plain truncation would turn into 14.
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) audio->Update(kFrame);
    }

    // Declared before the system so that it is destroyed after it: the folder outlives the
    // AudioSystem reading from it.
    test::AudioScratch files;
    std::unique_ptr<AudioSystem> audio;
};

TEST_F(SoundEmitterTest, PlayingAgainFollowsTheReplayRule) {
    struct Case { const char* event; size_t voices; bool restarted; };
    const Case cases[] = {
        {"event:/Hit", 1, true},    // one-shot: restart
        {"event:/Loop", 1, false},  // loop: keeps playing
        {"event:/Bell", 2, false},  // overlap: a second copy beside the first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        SoundEmitter e(*audio, {.event = c.event});
        e.Play();
        Step(0.25f);
        e.Play();
        auto voices = audio->VoicesOf(c.event);
        ASSERT_EQ(voices.size(), c.voices);
        // The last voice is at time 0 if it was restarted or is the new overlapping copy; the loop
        // that was kept stands at about 0.25 s instead.
        EXPECT_EQ(voices.back().layers[0].time == 0.f, c.restarted || c.voices == 2);
        EXPECT_TRUE(e.IsPlaying());
        // Passing false skips the fade. With the 0.5 s fade of event:/Loop, the voice would still
        // be there after the single frame below.
        e.Stop(false);
        EXPECT_FALSE(e.IsPlaying());
        Step(kFrame);
        EXPECT_TRUE(audio->VoicesOf(c.event).empty());
    }
}

TEST_F(SoundEmitterTest, PlaysOnSceneStartOnlyWhenAuthoredSo) {
    SoundEmitter quiet(*audio, {.event = "event:/Loop"});
    SoundEmitter music(*audio, {.event = "event:/Loop", .playOnStart = true});
    quiet.SceneStarted();
    music.SceneStarted();
    EXPECT_FALSE(quiet.IsPlaying());
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(SoundEmitterTest, DestroyingTheEmitterStopsItsSoundWithTheFade) {
    // Held in an optional so that the test can destroy the emitter midway and keep watching the
    // system.
    auto e = std::make_optional<SoundEmitter>(*audio, SoundEmitterDef{.event = "event:/Loop"});
    e->Play();
    e.reset();
    ASSERT_EQ(audio->VoicesOf("event:/Loop").size(), 1u);
    EXPECT_TRUE(audio->VoicesOf("event:/Loop")[0].stopping);
    // 0.6 s is 36 frames, past the 30 that the 0.5 s fade lasts.
    Step(0.6f);
    EXPECT_TRUE(audio->VoicesOf("event:/Loop").empty());
}

TEST_F(SoundEmitterTest, PlayDuringTheStopFadeStartsAFreshCopy) {
    SoundEmitter e(*audio, {.event = "event:/Loop"});
    e.Play();
    e.Stop();  // 0.5 s fade
    EXPECT_FALSE(e.IsPlaying());
    e.Play();  // a loop keeps playing, but the fading copy does not count
    EXPECT_TRUE(e.IsPlaying());
    auto voices = audio->VoicesOf("event:/Loop");
    // The older voice comes first in the list, so index 0 is the fading copy and index 1 the new
    // one.
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_TRUE(voices[0].stopping);
    EXPECT_FALSE(voices[1].stopping);
    Step(0.6f);
    EXPECT_EQ(audio->VoicesOf("event:/Loop").size(), 1u);
    EXPECT_TRUE(e.IsPlaying());
}

TEST_F(SoundEmitterTest, ParametersGlideWhilePlayingAndAreRememberedForTheNextPlay) {
    SoundEmitter e(*audio, {.event = "event:/Loop"});
    AudioParameterDescription world = e.EventDescription().GetParameter("WorldSwitch");
    ASSERT_TRUE(world.IsValid());
    EXPECT_TRUE(e.SetParameter(world, 1.f));  // before playing
    e.Play();
    EXPECT_EQ(e.Instance()->GetParameter("WorldSwitch"), 1.f);  // starts there, no glide
    // During playback the value moves at the authored seekSpeed of 1 per second, so 0.5 s takes it
    // from 1 to 0.5.
    EXPECT_TRUE(e.SetParameter("WorldSwitch", 0.f));
    Step(0.5f);
    EXPECT_NEAR(e.Instance()->GetParameter("WorldSwitch"), 0.5f, 1e-4);
    // The event does not declare "ToOff", so the call is refused, even though the emitter is
    // playing.
    EXPECT_FALSE(e.SetParameter("ToOff", 1.f));

    // A description from another event does not reach this one's parameters.
    SoundEmitter hit(*audio, {.event = "event:/Hit"});
    EXPECT_FALSE(hit.SetParameter(world, 1.f));
}

TEST_F(SoundEmitterTest, AnEventOutsideTheLoadedBanksWarnsOnce) {
    SoundEmitter e(*audio, {.event = "event:/Later"});
    // Cleared after construction, so the one entry expected below comes from the two Play calls
    // and the queries after them.
    Log::ClearRecord();
    e.Play();
    e.Play();
    EXPECT_FALSE(e.IsPlaying());
    EXPECT_FALSE(e.EventDescription().IsValid());
    ASSERT_EQ(Log::Record().size(), 1u);
    EXPECT_EQ(Log::Record()[0].text, "Audio: event 'event:/Later' is not in any loaded bank");
}

TEST_F(SoundEmitterTest, OutlivesItsSystem) {
    SoundEmitter e(*audio, {.event = "event:/Loop"});
    e.Play();
    // From here on the emitter refers to a system that is gone. The last two calls have no result
    // to check: they, and the emitter's destructor at the end of the scope, must simply do nothing
    // harmful.
    audio.reset();
    EXPECT_FALSE(e.IsPlaying());
    e.Play();
    e.SetParameter("WorldSwitch", 1.f);
}

}  // namespace
}  // namespace engine
