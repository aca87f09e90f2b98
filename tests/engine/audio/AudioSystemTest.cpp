/*
 * Tests the AudioSystem directly, without an engine. The fixture writes samples and a bank to
 * scratch files, opens the system on SDL's dummy driver and advances time itself through Update.
 * Tests start instances by event path, change parameters, buses or playback, and read gains, times
 * and channels back from State or VoicesOf. The driver is picked through a process-wide
 * environment variable, which has to be set before a system is constructed. Instances,
 * descriptions and buses are handles, and some tests keep them beyond the life of their bank or
 * system.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/log/Log.h"
#include "tests/engine/audio/AudioTestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace engine {
namespace {

// The waits in these tests are chosen around this step: 0.25 s is 15 updates and 0.5 s is 30.
constexpr float kFrame = 1.f / 60.f;

// The layers' gain curves are equal-power-ish: 0.7 each at the middle of the cross-fade.
constexpr const char* kBank = R"({
  "buses": ["SFX/Ambience"],
  "events": [
    {"path": "event:/Music/Test", "bus": "Music", "loop": true, "volume": 0.8, "stopFade": 1.0,
     "parameters": [{"name": "WorldSwitch", "seekSpeed": 2}],
     "layers": [
       {"sample": "cat.wav",  "gain": {"parameter": "WorldSwitch", "points": [[0, 1], [0.5, 0.7], [1, 0]]}},
       {"sample": "crow.wav", "gain": {"parameter": "WorldSwitch", "points": [[0, 0], [0.5, 0.7], [1, 1]]}}]},
    {"path": "event:/Music/Intro", "bus": "Music", "loop": true,
     "parameters": [{"name": "ToMain"}, {"name": "WorldSwitch", "default": 1}],
     "layers": [
       {"sample": "intro.wav", "stopWhen": {"parameter": "ToMain", "atLeast": 0.5, "fade": 0.5}},
       {"sample": "cat.wav",  "startWhen": {"parameter": "ToMain", "fade": 0.5}, "gain": {"parameter": "WorldSwitch", "points": [[0, 1], [1, 0]]}},
       {"sample": "crow.wav", "startWhen": {"parameter": "ToMain", "fade": 0.5}, "gain": {"parameter": "WorldSwitch", "points": [[0, 0], [1, 1]]}}]},
    {"path": "event:/Tv/Static", "bus": "SFX", "loop": true,
     "parameters": [{"name": "ToOff", "seekSpeed": 20}],
     "layers": [{"sample": "noise.wav", "stopWhen": {"parameter": "ToOff", "atLeast": 0.5, "fade": 0.4}}]},
    {"path": "event:/Sfx/Click", "bus": "SFX", "sample": "click.wav"},
    {"path": "event:/Sfx/Wind", "bus": "SFX/Ambience", "loop": true, "sample": "cat.wav"}
  ]})";

class AudioSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before the constructor below. The last argument overwrites any value already
        // set in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        files.Sample("cat.wav", 1.f, 440.f);
        files.Sample("crow.wav", 1.f, 220.f);
        files.Sample("intro.wav", 1.f, 330.f);
        files.Sample("noise.wav", 0.5f, 1000.f);
        // The one-shot tests depend on this length: they look at 0.15 s, while it plays, and at
        // 0.25 s, when it is over.
        files.Sample("click.wav", 0.2f, 2000.f);
        files.Bank("Test", kBank);
        audio = std::make_unique<AudioSystem>(Def());
        // A fatal failure in SetUp keeps the test body from running, so tests can rely on the bank
        // being loaded.
        ASSERT_TRUE(audio->LoadBank("Test"));
    }

    // Returned by value, so a test that builds its own system can change single settings, as the
    // one with a single channel does.
    AudioSystemDef Def() const {
        AudioSystemDef def;
        def.bankDirs = {files.Banks()};
        def.sampleDirs = {files.Samples()};
        return def;
    }

    // Rounds to the nearest whole number of updates, so a float quotient just below 33 does not
    // lose a frame. Zero seconds runs none.
    void Step(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) audio->Update(kFrame);
    }

    // Start takes effect at once, so callers can read State without an Update first.
    AudioEventInstance Started(const char* path) {
        AudioEventInstance inst = audio->GetEvent(path).CreateInstance();
        inst.Start();
        return inst;
    }

    // Declared before the system, so it is destroyed after it and the scratch files outlast their
    // user.
    test::AudioScratch files;
    std::unique_ptr<AudioSystem> audio;
};

TEST_F(AudioSystemTest, RunsOnTheDummyDriver) { EXPECT_TRUE(audio->DeviceOpen()); }

TEST_F(AudioSystemTest, WithoutADeviceItRunsSilentWithTheSameState) {
    audio.reset();
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    Log::ClearRecord();
    audio = std::make_unique<AudioSystem>(Def());
    // The bad driver name matters only while the system is constructed. The variable would outlive
    // this test, so it is put back straight away.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_FALSE(audio->DeviceOpen());
    auto record = Log::Record();
    // Exactly one record: falling back to silence is reported once, and nothing else is logged.
    ASSERT_EQ(record.size(), 1u);
    EXPECT_NE(record[0].text.find("running silent"), std::string::npos) << record[0].text;

    ASSERT_TRUE(audio->LoadBank("Test"));
    AudioEventInstance music = Started("event:/Music/Test");
    // The last argument skips the glide. At seek speed 2 a single update would reach only about
    // 0.033 instead of 0.5.
    music.SetParameter("WorldSwitch", 0.5f, true);
    audio->Update(kFrame);
    // Event volume 0.8 times the curve value 0.7 gives 0.56 for both layers.
    EXPECT_EQ(Describe(*music.State()), "event:/Music/Test playing WorldSwitch=0.5 [cat.wav 0.56, crow.wav 0.56]");
    audio->PlayOneShot("event:/Sfx/Click");
    Step(0.25f);  // the one-shot still ends by its sample's length
    EXPECT_TRUE(audio->VoicesOf("event:/Sfx/Click").empty());
}

TEST_F(AudioSystemTest, ParameterGlidesAtItsSeekSpeed) {
    AudioEventInstance music = Started("event:/Music/Test");
    ASSERT_TRUE(music.SetParameter("WorldSwitch", 1.f));
    // The wait is counted from the previous row, not from the start: the third row is reached
    // after 0.25 + 0.25 = 0.5 s.
    struct Case { float after; float value; };
    // seekSpeed 2: half-way after 0.25 s, there after 0.5 s, and no overshoot.
    const Case up[] = {{0.f, 0.f}, {0.25f, 0.5f}, {0.25f, 1.f}, {0.5f, 1.f}};
    for (const Case& c : up) {
        SCOPED_TRACE(c.value);
        Step(c.after);
        EXPECT_NEAR(music.GetParameter("WorldSwitch"), c.value, 1e-4);
    }
    // Gliding down uses the same speed: 0.25 s at 2 per second takes 1 to 0.5, while the target
    // already reads 0.
    music.SetParameter("WorldSwitch", 0.f);
    Step(0.25f);
    EXPECT_NEAR(music.GetParameter("WorldSwitch"), 0.5f, 1e-4);
    EXPECT_EQ(music.State()->Parameter("WorldSwitch")->target, 0.f);

    music.SetParameter("WorldSwitch", 1.f, /*ignoreSeek=*/true);
    EXPECT_EQ(music.GetParameter("WorldSwitch"), 1.f);
    music.SetParameter("WorldSwitch", -3.f);  // clamped to the range
    // The way from 1 to 0 takes 0.5 s, so a full second leaves time for an unclamped target to
    // pull the value below 0.
    Step(1.f);
    EXPECT_EQ(music.GetParameter("WorldSwitch"), 0.f);
    EXPECT_FALSE(music.SetParameter("NoSuch", 1.f));
}

TEST_F(AudioSystemTest, WorldSwitchCrossFadesWithoutRestarting) {
    AudioEventInstance music = Started("event:/Music/Test");
    // Half a second plus the three updates below stays within the 1 s samples, so the layer times
    // can be compared without crossing the loop point.
    Step(0.5f);
    auto before = *music.State();
    struct Case { float world; float cat; float crow; };
    const Case cases[] = {{0.f, 1.f, 0.f}, {0.5f, 0.7f, 0.7f}, {1.f, 0.f, 1.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.world);
        music.SetParameter("WorldSwitch", c.world, /*ignoreSeek=*/true);
        audio->Update(kFrame);
        auto s = *music.State();
        // Event volume 0.8 on top of the curves.
        EXPECT_NEAR(s.layers[0].gain, 0.8f * c.cat, 1e-4);
        EXPECT_NEAR(s.layers[1].gain, 0.8f * c.crow, 1e-4);
        for (size_t i = 0; i < 2; ++i) {
            // A layer at gain 0 has to keep running too. If it were stopped and started again, it
            // would lose its place and no longer match the other layer.
            EXPECT_TRUE(s.layers[i].started && !s.layers[i].finished);
            EXPECT_EQ(s.layers[i].channel, before.layers[i].channel);
            EXPECT_GT(s.layers[i].time, before.layers[i].time);  // still the same run of the loop
        }
    }
}

TEST_F(AudioSystemTest, BusVolumesScaleAtOnce) {
    AudioEventInstance music = Started("event:/Music/Test");
    AudioEventInstance wind = Started("event:/Sfx/Wind");
    AudioBus master = audio->GetBus("Bus:/");
    AudioBus musicBus = audio->GetBus("Bus:/Music");
    AudioBus sfx = audio->GetBus("Bus:/SFX");
    ASSERT_TRUE(master.IsValid() && musicBus.IsValid() && sfx.IsValid());
    // The bank lists only this nested bus under its buses; Music and SFX are valid without being
    // listed there.
    ASSERT_TRUE(audio->GetBus("Bus:/SFX/Ambience").IsValid());

    // Bus volumes multiply: 0.5 for Music times 0.5 for the master gives 0.25, and with the
    // event's 0.8 the output is 0.2.
    EXPECT_TRUE(musicBus.SetVolume(0.5f));
    EXPECT_TRUE(master.SetVolume(0.5f));
    sfx.SetVolume(2.f);  // clamped
    // No Update in between: a volume change reaches the playing sounds immediately.
    EXPECT_NEAR(music.State()->layers[0].output, 0.8f * 0.25f, 1e-5);
    // The gain leaves the buses out; they enter only the output.
    EXPECT_NEAR(music.State()->layers[0].gain, 0.8f, 1e-5);
    EXPECT_NEAR(wind.State()->layers[0].output, 0.5f, 1e-5);  // master x SFX x Ambience
    EXPECT_EQ(sfx.Volume(), 1.f);
    sfx.SetVolume(0.f);
    EXPECT_EQ(wind.State()->layers[0].output, 0.f);
    EXPECT_TRUE(wind.IsPlaying());  // muted, not stopped
}

TEST_F(AudioSystemTest, UnknownBusesAreInvalid) {
    // An unknown name, a missing prefix, an empty path, a prefix in the wrong case, and an unknown
    // child of a real bus. An invalid handle can still be called; its SetVolume returns false.
    for (const char* path : {"Bus:/Nope", "Music", "", "bus:/Music", "Bus:/Music/Deeper"}) {
        SCOPED_TRACE(path);
        AudioBus bus = audio->GetBus(path);
        EXPECT_FALSE(bus.IsValid());
        EXPECT_FALSE(bus.SetVolume(0.5f));
    }
}

TEST_F(AudioSystemTest, StopAtOnceOrWithTheAuthoredFade) {
    AudioEventInstance music = Started("event:/Music/Test");
    Step(0.1f);
    music.Stop(/*allowFadeOut=*/true);  // stopFade 1 s
    // Halfway through the fade the gain is near 0.8 x 0.5 = 0.4. One frame changes it by about
    // 0.013, so the tolerance allows for a one-frame offset.
    Step(0.5f);
    ASSERT_TRUE(music.IsPlaying());
    EXPECT_TRUE(music.State()->stopping);
    EXPECT_NEAR(music.State()->layers[0].gain, 0.8f * 0.5f, 0.02f);
    // 1.05 s in total, just past the end of the fade.
    Step(0.55f);
    EXPECT_FALSE(music.IsPlaying());
    // The held instance still has a readable state after its end, but its layer no longer occupies
    // a channel.
    EXPECT_EQ(music.State()->layers[0].channel, -1);

    music.Start();
    EXPECT_TRUE(music.IsPlaying());
    music.Stop(/*allowFadeOut=*/false);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_TRUE(music.IsValid());  // a held instance can start again
}

// The stop condition latches: once ToOff has reached 0.5 the layer fades to its end, even if the
// parameter goes back to 0.
TEST_F(AudioSystemTest, ToOffFadesTheNoiseOutAndStaysOff) {
    AudioEventInstance tv = Started("event:/Tv/Static");
    Step(0.2f);
    tv.SetParameter("ToOff", 1.f);
    // At seek speed 20 an update moves ToOff by a third, so it passes 0.5 on the second of these
    // six updates.
    Step(0.1f);
    tv.SetParameter("ToOff", 0.f);  // back at once, as the television does
    Step(0.1f);
    ASSERT_TRUE(tv.IsPlaying());
    float mid = tv.State()->layers[0].gain;
    EXPECT_GT(mid, 0.f);
    EXPECT_LT(mid, 1.f);
    // The 0.4 s fade is over by now. The event's only layer has finished, so the whole instance
    // ends although the event loops.
    Step(0.4f);
    EXPECT_FALSE(tv.IsPlaying());

    // Too short a pulse for the glide to reach the threshold leaves the noise on.
    tv.Start();
    tv.SetParameter("ToOff", 1.f);
    // One update brings ToOff to about 0.33, below the threshold of 0.5, before it is sent back.
    audio->Update(kFrame);
    tv.SetParameter("ToOff", 0.f);
    Step(1.f);
    EXPECT_TRUE(tv.IsPlaying());
    EXPECT_EQ(tv.State()->layers[0].gain, 1.f);
}

TEST_F(AudioSystemTest, ToMainSwitchesFromTheIntroLoopToTheMainLayersTogether) {
    AudioEventInstance music = Started("event:/Music/Intro");
    // Layers 1 and 2 have a start condition, so they wait without a channel while the intro loops.
    Step(0.3f);
    auto s = *music.State();
    EXPECT_TRUE(s.layers[0].started);
    EXPECT_FALSE(s.layers[1].started);
    EXPECT_FALSE(s.layers[2].started);
    EXPECT_EQ(s.layers[1].channel, -1);

    music.SetParameter("ToMain", 1.f);
    // ToMain has no seek speed and jumps straight to 1, so one update is enough to start both
    // waiting layers.
    audio->Update(kFrame);
    s = *music.State();
    EXPECT_TRUE(s.layers[1].started && s.layers[2].started);
    // Equal times mean both layers began together, which a later WorldSwitch cross-fade between
    // them relies on.
    EXPECT_EQ(s.layers[1].time, s.layers[2].time);
    EXPECT_EQ(s.layers[1].gain, 0.f);  // WorldSwitch defaults to 1: crow world
    EXPECT_EQ(s.layers[2].gain, 0.f);  // fading in over 0.5 s ...
    EXPECT_EQ(s.layers[0].gain, 1.f);  // ... while the intro fades out over 0.5 s
    // Half of both 0.5 s fades: the intro is down to 0.5 and crow.wav is up to 0.5.
    Step(0.25f);
    s = *music.State();
    EXPECT_NEAR(s.layers[2].gain, 0.5f, 1e-3);
    EXPECT_NEAR(s.layers[0].gain, 0.5f, 1e-3);
    // 0.6 s after the switch both fades are complete. The intro layer is finished, but the
    // instance plays on through the other two.
    Step(0.35f);
    s = *music.State();
    EXPECT_TRUE(s.layers[0].finished);
    EXPECT_EQ(s.layers[2].gain, 1.f);
    EXPECT_TRUE(music.IsPlaying());

    // Started with ToMain already set, the intro never sounds.
    music.Stop(false);
    // ToMain keeps its 1 across the stop, and Start evaluates the conditions itself: no Update
    // runs before the checks.
    music.Start();
    EXPECT_TRUE(music.State()->layers[0].finished);
    EXPECT_TRUE(music.State()->layers[2].started);
}

TEST_F(AudioSystemTest, OneShotsEndWithTheirSampleAndFreeTheirVoice) {
    EXPECT_TRUE(audio->PlayOneShot("event:/Sfx/Click", {1.f, 2.f, 0.f}));
    // An unknown event is reported through the return value, as a one-shot gives the caller no
    // handle to test.
    EXPECT_FALSE(audio->PlayOneShot("event:/Sfx/Nope"));
    ASSERT_EQ(audio->VoicesOf("event:/Sfx/Click").size(), 1u);
    EXPECT_EQ(audio->VoicesOf("event:/Sfx/Click")[0].position.x, 1.f);
    Step(0.15f);
    EXPECT_TRUE(audio->VoicesOf("event:/Sfx/Click")[0].playing);
    Step(0.1f);
    EXPECT_TRUE(audio->VoicesOf("event:/Sfx/Click").empty());

    AudioEventInstance click = Started("event:/Sfx/Click");
    Step(0.3f);
    // Same sample, but started through a handle: the instance ends in the same way, yet stays
    // valid, while the one-shot's voice disappeared from the list.
    EXPECT_FALSE(click.IsPlaying());
    EXPECT_TRUE(click.IsValid());  // held until its handle lets go
}

TEST_F(AudioSystemTest, AttachedInstancesFollowUntilTheSourceIsGone) {
    AudioEventInstance inst = Started("event:/Sfx/Wind");
    auto alive = std::make_shared<bool>(true);
    float x = 3.f;
    // The callback is kept and called again by later updates. It shares ownership of the flag but
    // holds x by reference, so x has to live as long as updates run.
    inst.AttachTo([alive, &x]() -> std::optional<Vec3> {
        if (!*alive) return std::nullopt;
        return Vec3{x, 0.f, 0.f};
    });
    // Attaching reads the position immediately, without waiting for an Update.
    EXPECT_EQ(inst.State()->position.x, 3.f);
    x = 5.f;
    audio->Update(kFrame);
    EXPECT_EQ(inst.State()->position.x, 5.f);
    *alive = false;
    // Changed after the source is gone: a position of 7 would show that x was still being
    // followed. The voice stays at its last known 5.
    x = 7.f;
    audio->Update(kFrame);
    audio->Update(kFrame);
    EXPECT_EQ(inst.State()->position.x, 5.f);
}

TEST_F(AudioSystemTest, HandlesGoInertWithTheirSystemOrBank) {
    AudioEventInstance music = Started("event:/Music/Test");
    AudioEventDescription desc = audio->GetEvent("event:/Music/Test");
    ASSERT_TRUE(desc.GetParameter("WorldSwitch").IsValid());
    EXPECT_EQ(desc.GetParameter("WorldSwitch").seekSpeed, 2.f);
    // ToMain exists in this bank, but on another event; the lookup covers only the event's own
    // parameters.
    EXPECT_FALSE(desc.GetParameter("ToMain").IsValid());

    EXPECT_TRUE(audio->UnloadBank("Test"));
    // Unloading a bank ends its playing instances at once, with no fade and no Update.
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_FALSE(desc.IsValid());
    EXPECT_FALSE(audio->GetEvent("event:/Music/Test").IsValid());
    music.Start();  // its bank is gone: refused
    EXPECT_FALSE(music.IsPlaying());

    ASSERT_TRUE(audio->LoadBank("Test"));
    AudioEventInstance again = Started("event:/Music/Test");
    AudioBus bus = audio->GetBus("Bus:/Music");
    // The instance and the bus handle outlive the system here. They must notice that it is gone,
    // and the last Stop has to be harmless.
    audio.reset();
    EXPECT_FALSE(again.IsValid());
    EXPECT_FALSE(again.IsPlaying());
    EXPECT_FALSE(bus.IsValid());
    again.Stop();
}

TEST_F(AudioSystemTest, AFailingBankIsReportedByNameAndLeavesNothingBehind) {
    files.Bank("BadJson", "{ not json");
    // The valid event comes first, so the load fails after a good entry. The check for event:/Ok
    // below shows that no part of a failed bank stays registered.
    files.Bank("MissingSample", R"({"events": [
        {"path": "event:/Ok", "sample": "click.wav"},
        {"path": "event:/Broken", "sample": "nowhere.wav"}]})");
    files.Bank("UnknownBus", R"({"events": [{"path": "event:/X", "bus": "Voices", "sample": "click.wav"}]})");
    // Repeats a path that the fixture's bank already defines. The new bank is refused and the
    // existing event keeps working.
    files.Bank("Clash", R"({"events": [{"path": "event:/Sfx/Click", "sample": "click.wav"}]})");
    struct Case { const char* bank; const char* reason; };
    const Case cases[] = {
        {"NoSuchBank", "no file NoSuchBank.bank.json"},
        {"BadJson", "invalid JSON"},
        {"MissingSample", "sample 'nowhere.wav' not found"},
        {"UnknownBus", "unknown bus 'Bus:/Voices'"},
        {"Clash", "already defined by bank 'Test'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bank);
        Log::ClearRecord();
        EXPECT_FALSE(audio->LoadBank(c.bank));
        EXPECT_FALSE(audio->IsBankLoaded(c.bank));
        auto record = Log::Record();
        // One error per failed bank. The assert also protects the reads of record[0] that follow.
        ASSERT_EQ(record.size(), 1u);
        EXPECT_EQ(record[0].level, LogLevel::Error);
        EXPECT_NE(record[0].text.find(std::string("sound bank '") + c.bank + "' failed to load"), std::string::npos);
        EXPECT_NE(record[0].text.find(c.reason), std::string::npos) << record[0].text;
    }
    EXPECT_FALSE(audio->GetEvent("event:/Ok").IsValid());
    EXPECT_TRUE(audio->GetEvent("event:/Sfx/Click").IsValid());
    // A failed load must not go on counting as one in progress.
    EXPECT_FALSE(audio->AnyBankLoading());
    EXPECT_TRUE(audio->LoadBank("Test"));  // already loaded: fine
}

TEST_F(AudioSystemTest, LayersBeyondTheChannelsAreTrackedSilently) {
    AudioSystemDef def = Def();
    // One channel for an event with two layers, so the second layer has to go without.
    def.channels = 1;
    def.openDevice = false;
    // The new system is constructed before the old one is destroyed, and it starts without banks,
    // so Test has to be loaded again.
    audio = std::make_unique<AudioSystem>(def);
    ASSERT_TRUE(audio->LoadBank("Test"));
    EXPECT_FALSE(audio->DeviceOpen());
    AudioEventInstance music = Started("event:/Music/Test");
    auto s = *music.State();
    EXPECT_EQ(s.layers[0].channel, 0);
    EXPECT_EQ(s.layers[1].channel, -1);
    // Without a channel the layer still counts as started, so its state is tracked like that of an
    // audible one.
    EXPECT_TRUE(s.layers[1].started);
    music.Stop(false);
    // No Update runs between the stop and this start, so the channel must have been released by
    // Stop itself.
    AudioEventInstance wind = Started("event:/Sfx/Wind");
    EXPECT_EQ(wind.State()->layers[0].channel, 0);  // given back on stop
}

}  // namespace
}  // namespace engine
