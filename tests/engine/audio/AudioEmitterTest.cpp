/*
 * Exercises emitter components and the global Audio functions through a whole Engine that runs
 * without a sound device. The fixture writes samples and a bank to scratch files, registers the
 * audio types and creates the engine. A test then calls Install, adds emitters in code or from
 * JSON, steps the engine and reads the resulting voices back from the audio system. Log record and
 * type registry are shared by the whole process, so SetUp clears both before it registers
 * anything.
 */
#include "engine/audio/AudioEmitter.h"

#include "engine/audio/Audio.h"
#include "engine/content/Json.h"
#include "engine/content/ObjectDesc.h"
#include "engine/content/SceneBuilder.h"
#include "engine/log/Log.h"
#include "engine/reflect/Reflection.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Engine.h"
#include "tests/engine/audio/AudioTestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace engine {
namespace {

constexpr float kFrame = 1.f / 60.f;

// Counts records, not occurrences: each comparison adds 0 or 1. Tests expect exactly 1, so a
// message logged twice fails just like a missing one.
int CountLog(const std::string& text) {
    int n = 0;
    for (const auto& r : Log::Record()) n += r.text.find(text) != std::string::npos;
    return n;
}

class AudioEmitterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::ClearRecord();
        TypeRegistry::Get().Clear();
        RegisterAudioTypes();
        files.Sample("cat.wav", 1.f);
        files.Sample("crow.wav", 1.f, 660.f);
        files.Sample("hit.wav", 0.5f);
        // The two gain curves mirror each other: at WorldSwitch 0 only cat.wav has gain, at 1 only
        // crow.wav. Hit has no loop, so its voice ends with the 0.5 s sample.
        files.Bank("Test", R"({"events": [
            {"path": "event:/Music/Level1", "bus": "Music", "loop": true, "stopFade": 0.5,
             "parameters": [{"name": "WorldSwitch", "seekSpeed": 0.5}],
             "layers": [
               {"sample": "cat.wav", "gain": {"parameter": "WorldSwitch", "points": [[0, 1], [1, 0]]}},
               {"sample": "crow.wav", "gain": {"parameter": "WorldSwitch", "points": [[0, 0], [1, 1]]}}]},
            {"path": "event:/Hit", "bus": "SFX", "sample": "hit.wav"}]})");
        engine = std::make_unique<Engine>();
    }
    void TearDown() override {
        // The engine goes first, so its objects are destroyed while their types are still
        // registered.
        engine.reset();
        TypeRegistry::Get().Clear();
    }

    // Kept out of SetUp so that a test can create emitters before any service exists. The engine
    // owns the returned system, so the reference ends with engine.reset().
    AudioSystem& Install() {
        AudioSystemDef def;
        def.bankDirs = {files.Banks()};
        def.sampleDirs = {files.Samples()};
        def.openDevice = false;
        AudioSystem& audio = InstallAudioSystem(*engine, def);
        EXPECT_TRUE(Audio::LoadBank("Test"));
        return audio;
    }
    // The EXPECT checks do not end the function, so a failed build can return null; callers assert
    // on the result before using it.
    GameObject* Build(const std::string& json) {
        Value v;
        ObjectDesc desc;
        std::string error;
        EXPECT_TRUE(ParseJson(json, v, error)) << error;
        EXPECT_TRUE(ParseObjectDesc(v, desc, "test", "", error)) << error;
        GameObject* go = SceneBuilder::Instantiate(engine->world(), desc, nullptr, error);
        EXPECT_TRUE(go) << error;
        return go;
    }
    // The event and the start flag are set after the component is added. That is early enough,
    // because playing on start waits for the first engine step.
    AudioEmitter* Emitter(const std::string& name, const std::string& event, bool playOnStart = true) {
        GameObject* go = engine->world().CreateObject(name);
        auto* e = static_cast<AudioEmitter*>(TypeRegistry::Get().Find("AudioEmitter")->addTo(*go));
        e->eventPath(event);
        e->playOnStart = playOnStart;
        return e;
    }
    void Step(float seconds) {
        // Adding 0.5 rounds to the nearest whole frame: 0.6 s gives 36 steps, even if the float
        // division lands just below 36 and would otherwise be cut to 35.
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) engine->Step(kFrame);
    }
    /// What a play script's `expect Music:AudioEmitter.<field>.WorldSwitch <want>` checks.
    static bool Reads(const AudioEmitter& e, const char* field, const char* key, const char* want) {
        // The sub-value points into v, so v has to stay in scope until the comparison. A missing
        // field or key reads as false.
        auto v = GetField(e, field);
        const Value* sub = v ? v->Get(key) : nullptr;
        return sub && sub->LooselyEquals(want);
    }

    test::AudioScratch files;
    std::unique_ptr<Engine> engine;
};

TEST_F(AudioEmitterTest, AuthoredEmitterPlaysAtItsStartedStepAtItsValuesAndStopsWithItsObject) {
    AudioSystem& audio = Install();
    GameObject* go = Build(R"({"name": "Music", "position": [3, 1, 0], "components": [
        {"type": "AudioEmitter", "eventPath": "event:/Music/Level1", "playOnStart": true,
         "parameters": {"WorldSwitch": 1}}]})");
    ASSERT_TRUE(go);
    auto* e = go->GetComponent<AudioEmitter>();
    EXPECT_FALSE(e->IsPlaying());  // created and enabled, not yet started
    engine->Step(kFrame);
    ASSERT_TRUE(e->IsPlaying());
    EXPECT_EQ(GetField(*e, "playing")->ToString(), "true");
    auto voice = audio.VoicesOf("event:/Music/Level1").at(0);
    EXPECT_FLOAT_EQ(voice.Parameter("WorldSwitch")->value, 1.f);  // started there, no glide from 0
    EXPECT_EQ(voice.position, Vec3(3, 1, 0));
    go->transform().position({-2, 0, 0});
    engine->Step(kFrame);
    EXPECT_EQ(audio.VoicesOf("event:/Music/Level1").at(0).position, Vec3(-2, 0, 0));

    // The voice outlives its object: it is still listed straight after Destroy, without a step in
    // between, and is already marked as stopping.
    engine->world().Destroy(go);
    ASSERT_EQ(audio.VoicesOf("event:/Music/Level1").size(), 1u);
    EXPECT_TRUE(audio.VoicesOf("event:/Music/Level1")[0].stopping);  // the event's stop fade
    // 36 steps outlast the event's 0.5 s stop fade.
    Step(0.6f);
    EXPECT_TRUE(audio.VoicesOf("event:/Music/Level1").empty());
}

// Four emitters cover the cases: one carried over the load, one left behind to fade, one allowed
// to play out, and one on an inactive object.
TEST_F(AudioEmitterTest, SceneLoadStopsOnlyWhatItDestroys) {
    AudioSystem& audio = Install();
    AudioEmitter* carried = Emitter("FinalMusic", "event:/Music/Level1");
    engine->world().DontDestroyOnLoad(carried->gameObject());
    Emitter("LevelMusic", "event:/Music/Level1");
    AudioEmitter* playsOut = Emitter("Chime", "event:/Hit");
    playsOut->stopOnDestroy = false;
    AudioEmitter* idle = Emitter("Door", "event:/Hit", /*playOnStart=*/false);
    idle->gameObject().SetActive(false);
    engine->Step(kFrame);
    ASSERT_EQ(audio.VoicesOf("event:/Music/Level1").size(), 2u);
    EXPECT_FALSE(idle->IsPlaying());
    idle->Play();  // an emitter on an inactive object still plays when asked
    EXPECT_TRUE(idle->IsPlaying());

    engine->world().ReplaceActiveScene("Credits");
    // Half of both the 0.5 s stop fade and the 0.5 s hit sample, so the fading music and the chime
    // can both still be seen.
    Step(0.25f);
    EXPECT_TRUE(carried->IsPlaying());
    auto music = audio.VoicesOf("event:/Music/Level1");
    EXPECT_EQ(music.size(), 2u);  // the carried one, and the left one fading out
    EXPECT_EQ(std::count_if(music.begin(), music.end(), [](const auto& v) { return v.stopping; }), 1);
    EXPECT_EQ(audio.VoicesOf("event:/Hit").size(), 1u);  // the chime plays on; the door stopped
    // 0.75 s after the load, both the fade and the chime are over.
    Step(0.5f);
    EXPECT_EQ(audio.VoicesOf("event:/Music/Level1").size(), 1u);
    EXPECT_TRUE(audio.VoicesOf("event:/Hit").empty());  // the chime reached its end
    EXPECT_TRUE(carried->IsPlaying());
}

TEST_F(AudioEmitterTest, ParameterGlidesOnUnscaledTimeAndPlayScriptsReadIt) {
    Install();
    AudioEmitter* e = Emitter("Music", "event:/Music/Level1");
    engine->Step(kFrame);
    engine->clock().timeScale(0.f);  // paused: the music still switches worlds

    AudioEventDescription desc = e->EventDescription();
    ASSERT_TRUE(e->SetParameter(desc.GetParameter("WorldSwitch"), 1.f));
    // The target changes at once, while the value stays at 0 until a step moves it.
    EXPECT_TRUE(Reads(*e, "parameterTargets", "WorldSwitch", "1"));
    EXPECT_TRUE(Reads(*e, "parameterValues", "WorldSwitch", "0"));
    // 60 steps at 0.5 per second add up to 0.5; the tolerance absorbs the rounding of the summed
    // frames.
    Step(1.f);
    EXPECT_NEAR(e->GetParameter("WorldSwitch"), 0.5f, 1e-3f);  // seek speed 0.5 per second
    Step(1.f);
    EXPECT_TRUE(Reads(*e, "parameterValues", "WorldSwitch", "1"));

    // The name is misspelt on purpose: the call is refused, and the log names object, component,
    // event and parameter.
    EXPECT_FALSE(e->SetParameter("WorldSwich", 0.f));
    EXPECT_EQ(CountLog("Music:AudioEmitter: event 'event:/Music/Level1' has no parameter 'WorldSwich'"), 1);

    // Set while stopped: read back at once, and the next Play starts there.
    e->Stop(false);
    ASSERT_TRUE(e->SetParameter("WorldSwitch", 0.25f));
    EXPECT_TRUE(Reads(*e, "parameterValues", "WorldSwitch", "0.25"));
    e->Play();
    // No step has run since Play, so a glide could not have produced 0.25; the value was applied
    // at the start.
    EXPECT_FLOAT_EQ(e->GetParameter("WorldSwitch"), 0.25f);
}

TEST_F(AudioEmitterTest, EditorBoundStopFadesOut) {
    AudioSystem& audio = Install();
    AudioEmitter* e = Emitter("Music", "event:/Music/Level1", false);
    std::string error;
    ASSERT_TRUE(InvokeMethod(*e, "Play", nullptr, error)) << error;
    engine->Step(kFrame);
    // Called by name without an argument, Stop takes the fading path, unlike Stop(false).
    ASSERT_TRUE(InvokeMethod(*e, "Stop", nullptr, error)) << error;
    EXPECT_TRUE(audio.VoicesOf("event:/Music/Level1").at(0).stopping);  // not cut short
}

TEST_F(AudioEmitterTest, BusVolumeAppliesAtOnce) {
    AudioSystem& audio = Install();
    AudioEmitter* e = Emitter("Music", "event:/Music/Level1");
    engine->Step(kFrame);
    ASSERT_TRUE(e->IsPlaying());
    AudioBus music = Audio::GetBus("Bus:/Music");
    ASSERT_TRUE(music.IsValid());
    EXPECT_TRUE(music.SetVolume(0.25f));
    auto layer = audio.VoicesOf("event:/Music/Level1").at(0).layers.at(0);
    // No step runs after SetVolume, so the output must already include the bus: a gain of 1 gives
    // 0.25.
    EXPECT_FLOAT_EQ(layer.output, layer.gain * 0.25f);
    EXPECT_FALSE(Audio::GetBus("Bus:/Musik").IsValid());
    EXPECT_FALSE(Audio::GetBus("Music").IsValid());  // a full path, as "Bus:/" + name gives
}

TEST_F(AudioEmitterTest, InstanceAttachedToAnObjectFollowsItAndStopsWhenItIsDestroyed) {
    Install();
    GameObject* go = engine->world().CreateObject("Speaker");
    AudioEventInstance inst = Audio::CreateInstanceAttachedTo("event:/Music/Level1", *go);
    ASSERT_TRUE(inst.IsValid());
    inst.Start();
    go->transform().position({4, 5, 0});
    engine->Step(kFrame);
    EXPECT_EQ(inst.State()->position, Vec3(4, 5, 0));
    engine->world().Destroy(go);
    // The stop is checked after a step here, whereas an emitter's voice is already stopping when
    // Destroy returns.
    engine->Step(kFrame);
    EXPECT_TRUE(inst.State()->stopping);
    Step(0.6f);
    EXPECT_FALSE(inst.IsPlaying());

    GameObject* other = engine->world().CreateObject("Other");
    EXPECT_FALSE(Audio::CreateInstanceAttachedTo("event:/Nope", *other).IsValid());
    EXPECT_EQ(CountLog("Audio: event 'event:/Nope' is not in any loaded bank"), 1);
}

TEST_F(AudioEmitterTest, WithoutAServiceNothingPlaysUntilOneIsInstalled) {
    AudioEmitter* e = Emitter("Music", "event:/Music/Level1", false);
    EXPECT_EQ(Audio::System(), nullptr);
    EXPECT_FALSE(Audio::GetBus("Bus:/Music").IsValid());
    EXPECT_FALSE(Audio::AnyBankLoading());
    EXPECT_FALSE(Audio::LoadBank("Test"));
    e->Play();
    // The second call must not log again; the count below stays at 1.
    e->Play();
    EXPECT_FALSE(e->IsPlaying());
    EXPECT_EQ(CountLog("cannot play 'event:/Music/Level1': no audio system"), 1);

    Install();
    // The failed attempts leave the emitter usable: the same component plays once a service is
    // there.
    e->Play();
    EXPECT_TRUE(e->IsPlaying());
    // This also destroys the emitter, so e must not be used afterwards.
    engine.reset();  // the service goes with its engine, before the emitter's object
    EXPECT_EQ(Audio::System(), nullptr);
}

}  // namespace
}  // namespace engine
