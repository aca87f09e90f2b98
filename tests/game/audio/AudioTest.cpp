/*
 * Drives the game's music and sound components on a silent audio system and reads back voices, bus
 * volumes, parameters and log records. A typical test loads a bank, builds an object from JSON or
 * in code, then steps at least one frame so that its components start, and only then raises events
 * or calls methods. Event assets and the static instances outlive a single object, so several
 * tests destroy an object or change the scene and check what remains.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioEmitter.h"
#include "engine/content/Json.h"
#include "engine/content/ObjectDesc.h"
#include "engine/content/SceneBuilder.h"
#include "engine/object/World.h"
#include "engine/persist/Files.h"
#include "engine/reflect/Reflection.h"
#include "game/audio/CreditsMusicController.h"
#include "game/audio/FinalMusicController.h"
#include "game/audio/LevelSelectSfxManager.h"
#include "game/audio/LogicMusic.h"
#include "game/audio/MainMenuSfxManager.h"
#include "game/audio/MusicUtil.h"
#include "game/audio/SFXFunctions.h"
#include "game/audio/SoundBankLoader.h"
#include "game/core/GameSettings.h"
#include "game/world/EndOfLevelEvent.h"
#include "game/world/EventEmitterParameterTrigger.h"
#include "game/world/ZeriGameEvent.h"
#include "tests/game/support/GameFixture.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace game::test {
namespace {

// The emitter starts the music by itself, while LogicMusic beside it steers that emitter and
// listens to the end-of-level event. Both sit on one object, because the tests expect LogicMusic
// to find its emitter there.
constexpr const char* kLevelMusic = R"({"name": "Music", "components": [
    {"type": "AudioEmitter", "eventPath": "event:/Music/Level1", "playOnStart": true},
    {"type": "LogicMusic", "endOfLevelEvent": {"asset": "data/events/EndOfLevelEvent"}}]})";

// A level holder written the way level code writes one: both naming forms of play methods.
class LevelTestSFXFunctions : public SFXFunctions<LevelTestSFXFunctions> {
public:
    void PlayKeyPickUp() { Play(KeyPickUp); }
    void Pickup() { Play(pickup); }
    engine::Ref<engine::AudioEmitter> KeyPickUp;
    engine::Ref<engine::AudioEmitter> pickup;
    static void Reflect(engine::Reflector<LevelTestSFXFunctions>& r) {
        // This form passes no method name; the sound is later invoked as PlayKeyPickUp, which is
        // Play plus the field's name. The second form spells out its own name, Pickup.
        Sound(r, "KeyPickUp", &LevelTestSFXFunctions::KeyPickUp, &LevelTestSFXFunctions::PlayKeyPickUp);
        Sound(r, "pickup", &LevelTestSFXFunctions::pickup, "Pickup", &LevelTestSFXFunctions::Pickup);
    }
};

// Adds an audio system and the test holder to the game fixture, along with short ways to build the
// objects under test.
class AudioTest : public GameFixture {
protected:
    // The base setup runs first, because the audio system is installed on its engine. The holder
    // is registered here so that a test can create it and call its methods by name.
    void SetUp() override {
        GameFixture::SetUp();
        engine::RegisterAudioTypes();
        audio = &engine::InstallAudioSystem(*engine, /*silent=*/true);
        engine::TypeRegistry::Get().Component<LevelTestSFXFunctions>("LevelTestSFXFunctions");
    }

    // Takes the text through three stages: JSON value, object description, live object in the
    // world. Problems are recorded with EXPECT, since gtest's ASSERT cannot be used in a function
    // that returns a value, so after a failure the result may be null.
    engine::GameObject* Build(const std::string& json) {
        engine::Value v;
        engine::ObjectDesc desc;
        std::string error;
        EXPECT_TRUE(engine::ParseJson(json, v, error)) << error;
        EXPECT_TRUE(engine::ParseObjectDesc(v, desc, "test", "", error)) << error;
        engine::GameObject* go = engine::SceneBuilder::Instantiate(engine->world(), desc, nullptr, error);
        EXPECT_TRUE(go) << error;
        return go;
    }
    // Sets the event and the start flag before a frame is stepped, so the emitter's start already
    // sees them.
    engine::AudioEmitter* Emitter(const std::string& name, const std::string& event, bool playOnStart = false) {
        auto* e = Make(name)->AddComponent<engine::AudioEmitter>();
        e->eventPath(event);
        e->playOnStart = playOnStart;
        return e;
    }
    // With target true this is the value asked for, otherwise the value reached so far. The two
    // differ while a glide is under way.
    static float WorldSwitch(const engine::AudioEmitter& e, bool target) {
        auto values = target ? e.parameterTargets() : e.parameterValues();
        return values.at("WorldSwitch");
    }
    // Loads the same path that kLevelMusic names, so raising this event reaches the LogicMusic
    // built from it.
    EndOfLevelEvent* EndOfLevel() {
        return engine::AssetDatabase::Get().Load<EndOfLevelEvent>("data/events/EndOfLevelEvent");
    }

    engine::AudioSystem* audio = nullptr;
};

TEST_F(AudioTest, LogicMusicGlidesToTheOtherWorldWithoutRestarting) {
    ASSERT_TRUE(engine::Audio::LoadBank("Music"));
    engine::GameObject* go = Build(kLevelMusic);
    StepFrames(1);
    auto* logic = go->GetComponent<LogicMusic>();
    auto* music = go->GetComponent<engine::AudioEmitter>();
    ASSERT_EQ(LogicMusic::Instance.Get(), logic);
    EXPECT_EQ(logic->music.Get(), music);
    ASSERT_TRUE(music->IsPlaying()) << "the emitter starts itself";
    auto voices = audio->VoicesOf("event:/Music/Level1");
    ASSERT_EQ(voices.size(), 1u);
    // One playing voice alone would not rule out a restart, as a restarted event also shows one.
    // Its id tells the two apart.
    const auto voiceId = voices[0].id;

    logic->ChangeMusicToCrow();
    EXPECT_FLOAT_EQ(WorldSwitch(*music, true), 1.f);
    // The target jumps to 1 at once but the value follows slowly: after 1 s it must lie between
    // 0.2 and 0.8, and after 2.2 s in total it must have arrived. A value set without a glide
    // would fail the upper bound.
    StepSeconds(1.f);
    EXPECT_GT(WorldSwitch(*music, false), 0.2f);
    EXPECT_LT(WorldSwitch(*music, false), 0.8f) << "glides at the parameter's seek speed";
    StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(WorldSwitch(*music, false), 1.f);

    // The way back is checked by its target alone; the voice list is read afresh because the
    // earlier one is a snapshot.
    logic->ChangeMusicToCat();
    EXPECT_FLOAT_EQ(WorldSwitch(*music, true), 0.f);
    voices = audio->VoicesOf("event:/Music/Level1");
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].id, voiceId) << "the music was restarted";
}

TEST_F(AudioTest, LogicMusicGivenTheSwitchEventsFollowsEverySwitchAndStopsListeningWithItsScene) {
    ASSERT_TRUE(engine::Audio::LoadBank("Music"));
    engine::GameObject* go = Build(R"({"name": "Music", "components": [
        {"type": "AudioEmitter", "eventPath": "event:/Music/Level3", "playOnStart": true},
        {"type": "LogicMusic", "sceneSwitchToCat": {"asset": "data/events/sceneSwitchToCat"},
         "sceneSwitchToCrow": {"asset": "data/events/sceneSwitchToCrow"}}]})");
    StepFrames(1);
    auto* music = go->GetComponent<engine::AudioEmitter>();
    auto* toCat = engine::AssetDatabase::Get().Load<ZeriGameEvent>("data/events/sceneSwitchToCat");
    auto* toCrow = engine::AssetDatabase::Get().Load<ZeriGameEvent>("data/events/sceneSwitchToCrow");
    ASSERT_TRUE(toCat && toCrow);
    // Whoever starts the switch (a character, or Space, which knows nothing of the music).
    toCrow->RaiseEvent();
    // No frame is stepped between raising the event and this check, so the listener has to set the
    // parameter within RaiseEvent itself.
    EXPECT_FLOAT_EQ(WorldSwitch(*music, true), 1.f);
    toCat->RaiseEvent();
    EXPECT_FLOAT_EQ(WorldSwitch(*music, true), 0.f);
    // The frame after the destroy lets the world finish removing the object before the event is
    // raised again.
    engine->world().Destroy(go);
    StepFrames(1);
    toCrow->RaiseEvent();  // the channels outlive the scene: nothing may be left listening
}

TEST_F(AudioTest, LogicMusicFindsItsEventOnceTheBankArrivesLate) {
    engine::GameObject* go = Build(kLevelMusic);
    // The component starts while the bank is still absent, so it cannot find its event yet. The
    // later call has to look again rather than hold on to that first failure.
    StepFrames(1);
    ASSERT_TRUE(engine::Audio::LoadBank("Music"));
    go->GetComponent<LogicMusic>()->ChangeMusicToCrow();
    EXPECT_FLOAT_EQ(WorldSwitch(*go->GetComponent<engine::AudioEmitter>(), true), 1.f);
}

TEST_F(AudioTest, LogicMusicAppliesTheSavedVolumesWhenItStarts) {
    ASSERT_TRUE(engine::Audio::LoadBank("Music"));
    GameSettings::InitializeFromDefault(nullptr);
    // Only the settings change here, not the buses, so the volumes read at the end must come from
    // LogicMusic's start. Two different values also reveal a mix-up between music and effects.
    GameSettings::Instance()->musicVolumeLevel = 0.25f;
    GameSettings::Instance()->sfxVolumeLevel = 0.5f;
    // A slider moved somewhere else since: the level start puts the saved values back.
    ASSERT_TRUE(engine::Audio::GetBus("Bus:/Music").SetVolume(1.f));
    Build(kLevelMusic);
    StepFrames(1);
    EXPECT_FLOAT_EQ(engine::Audio::GetBus("Bus:/Music").Volume(), 0.25f);
    EXPECT_FLOAT_EQ(engine::Audio::GetBus("Bus:/SFX").Volume(), 0.5f);
}

TEST_F(AudioTest, LogicMusicStopsAtTheLevelEndAndLeavesTheChannelWithItsScene) {
    ASSERT_TRUE(engine::Audio::LoadBank("Music"));
    EndOfLevelEvent* end = EndOfLevel();
    ASSERT_TRUE(end);
    // A Ref reads as empty once its object is destroyed, which lets the test check both that the
    // object survives the level end and that it goes with its scene. A raw pointer would dangle.
    engine::Ref<engine::GameObject> first = Build(kLevelMusic);
    StepFrames(1);
    // Shows that the component really did subscribe; without this, the later count of 0 would
    // prove nothing.
    EXPECT_EQ(end->listenerCount(), 1u);

    end->RaiseEvent();
    StepSeconds(2.f);  // past the event's stop fade
    ASSERT_TRUE(first) << "the object stays during the loading screen";
    EXPECT_FALSE(first->GetComponent<engine::AudioEmitter>()->IsPlaying());

    ASSERT_TRUE(engine->scenes().LoadSceneNow("Empty"));
    EXPECT_FALSE(first);
    EXPECT_EQ(end->listenerCount(), 0u);
    end->RaiseEvent();  // into a destroyed component would be a sanitizer report

    // A second level on the same event asset must bring the count back to 1. A count of 2 would
    // mean the first level's listener was left behind.
    engine::Ref<engine::GameObject> next = Build(kLevelMusic);
    StepFrames(1);
    EXPECT_EQ(end->listenerCount(), 1u);
    end->RaiseEvent();
    StepSeconds(2.f);
    EXPECT_FALSE(next->GetComponent<engine::AudioEmitter>()->IsPlaying());
}

// Each case gives the list to load, the banks that must be in memory afterwards, those that must
// not, and the log text expected on failure, or null for none.
TEST_F(AudioTest, SoundBankLoaderLoadsInOrderAndStopsAtTheFirstFailure) {
    struct Case {
        const char* name;
        std::vector<std::string> banks;
        std::vector<std::string> loaded;
        std::vector<std::string> notLoaded;
        const char* error;
    };
    const Case cases[] = {
        {"empty list", {}, {}, {"Master", "Music"}, nullptr},
        {"all good", {"Master", "Music", "Level1"}, {"Master", "Music", "Level1"}, {}, nullptr},
        {"failure in the middle", {"Master", "NoSuchBank", "Music"}, {"Master"}, {"Music"},
         "Audio: sound bank 'NoSuchBank' failed to load"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The audio system lives through the whole loop. Without this reset, Music from the second
        // case would still be loaded in the third and break its notLoaded check; the log is
        // cleared for the same reason.
        for (const char* bank : {"Master", "Music", "Level1"}) audio->UnloadBank(bank);
        engine::Log::ClearRecord();
        auto* loader = Make("Banks")->AddComponent<SoundBankLoader>();
        // Filled in before the first frame, because that is when the loader goes through its list.
        loader->banks = c.banks;
        EXPECT_EQ(&loader->GetBanks(), &loader->banks);
        StepFrames(1);
        for (const auto& b : c.loaded) EXPECT_TRUE(audio->IsBankLoaded(b)) << b;
        for (const auto& b : c.notLoaded) EXPECT_FALSE(audio->IsBankLoaded(b)) << b;
        if (c.error) {
            // In the third case Master loads, NoSuchBank logs one error and Music is not tried.
            // The first count matches the exact message, the second would also catch an error
            // about another bank.
            EXPECT_EQ(CountLogged(c.error), 1);
            EXPECT_EQ(CountLogged("failed to load"), 1) << "no bank after the failing one is requested";
        } else {
            EXPECT_EQ(CountLogged("failed to load"), 0);
        }
        engine->world().Destroy(&loader->gameObject());
    }
}

TEST_F(AudioTest, MusicUtilSetsOnlyAnExistingBus) {
    struct Case {
        const char* bus;
        float value, music, sfx;
    };
    // The last two numbers are the volumes expected on the music and effects buses after the call.
    // Setting Music to 0.3 gives 0.3 and 1, while the unknown name leaves both at 1.
    const Case cases[] = {{"Music", 0.3f, 0.3f, 1.f}, {"SFX", 0.6f, 1.f, 0.6f}, {"Nope", 0.2f, 1.f, 1.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bus);
        // Puts the three buses back to 1, so that a volume set by the previous case cannot pass
        // for a result of this one.
        for (const char* path : {"Bus:/", "Bus:/Music", "Bus:/SFX"}) engine::Audio::GetBus(path).SetVolume(1.f);
        MusicUtil::SetVolume(c.bus, c.value);
        EXPECT_FLOAT_EQ(engine::Audio::GetBus("Bus:/Music").Volume(), c.music);
        EXPECT_FLOAT_EQ(engine::Audio::GetBus("Bus:/SFX").Volume(), c.sfx);
        EXPECT_FLOAT_EQ(engine::Audio::GetBus("Bus:/").Volume(), 1.f);
    }
    EXPECT_FALSE(engine::Audio::GetBus("Bus:/Nope").IsValid()) << "no bus is made on the way";
}

TEST_F(AudioTest, FinalMusicPlaysOnIntoTheCreditsAndEndsWithThem) {
    ASSERT_TRUE(engine::Audio::LoadBank("Music"));
    Build(R"({"name": "OutroMusic", "components": [
        {"type": "AudioEmitter", "eventPath": "event:/Music/Credits", "playOnStart": true},
        {"type": "FinalMusicController"}]})");
    StepFrames(1);
    // Copied before the scene changes, so the test keeps following this very object even after the
    // static reference is emptied.
    engine::Ref<engine::GameObject> outro = FinalMusicController::FinalMusicObject;
    ASSERT_TRUE(outro);

    ASSERT_TRUE(engine->scenes().LoadSceneNow("Empty"));  // the credits replace the outro
    Build(R"({"name": "Credits", "components": [{"type": "CreditsMusicController"}]})");
    // The outro object must outlive the load that removed its scene, and must still be playing
    // once the credits controller has started.
    StepFrames(2);
    ASSERT_TRUE(outro);
    EXPECT_TRUE(outro->GetComponent<engine::AudioEmitter>()->IsPlaying());

    ASSERT_TRUE(engine->scenes().LoadSceneNow("Empty"));  // the player leaves the credits
    EXPECT_FALSE(outro);
    EXPECT_FALSE(FinalMusicController::FinalMusicObject);
    // Destroying the emitter does not cut the sound: its voices are first marked as stopping and
    // fade out. Only after the fade has passed may none be playing.
    for (const auto& v : audio->VoicesOf("event:/Music/Credits")) EXPECT_TRUE(v.stopping) << engine::Describe(v);
    StepSeconds(2.5f);  // past the event's 2 s stop fade
    for (const auto& v : audio->VoicesOf("event:/Music/Credits")) EXPECT_FALSE(v.playing) << engine::Describe(v);

    // Credits reached from the menu: no outro music to end.
    Build(R"({"name": "Credits", "components": [{"type": "CreditsMusicController"}]})");
    // FinalMusicObject is empty at this point, so the credits controller has to start and be
    // destroyed without an object to end.
    StepFrames(1);
    EXPECT_TRUE(engine->scenes().LoadSceneNow("Empty"));

    // Quitting during the credits: the engine's teardown runs the same destroy of the survivor.
    Build(R"({"name": "OutroMusic", "components": [
        {"type": "AudioEmitter", "eventPath": "event:/Music/Credits", "playOnStart": true},
        {"type": "FinalMusicController"}]})");
    StepFrames(1);
    ASSERT_TRUE(engine->scenes().LoadSceneNow("Empty"));
    Build(R"({"name": "Credits", "components": [{"type": "CreditsMusicController"}]})");
    StepFrames(1);
    // Tears down the world while both the credits and the surviving music object exist. The static
    // reference outlives the engine and must read as empty afterwards.
    engine.reset();
    EXPECT_FALSE(FinalMusicController::FinalMusicObject);
}

TEST_F(AudioTest, SoundHoldersPlayTheirEmittersByTheBoundNames) {
    ASSERT_TRUE(engine::Audio::LoadBank("Master"));
    struct Case {
        const char* method;
        const char* event;
        // make attaches the holder under test and wires the emitter into one of its fields;
        // instanceSet then reads the static Instance of that same class. Together they let one
        // loop cover classes with no common holder type.
        std::function<engine::Component*(engine::GameObject*, engine::AudioEmitter*)> make;
        std::function<bool()> instanceSet;
    };
    const Case cases[] = {
        {"PlayMouseHoverUiElement", "event:/UI/MouseHover",
         [](engine::GameObject* go, engine::AudioEmitter* e) {
             auto* m = go->AddComponent<MainMenuSfxManager>();
             m->MouseHover = e;
             return m;
         },
         [] { return bool(MainMenuSfxManager::Instance); }},
        {"PlayMouseClickUiElement", "event:/UI/MouseClick",
         [](engine::GameObject* go, engine::AudioEmitter* e) {
             auto* m = go->AddComponent<MainMenuSfxManager>();
             m->MouseClick = e;
             return m;
         },
         [] { return bool(MainMenuSfxManager::Instance); }},
        {"PlaySwipePageSound", "event:/UI/SwipePage",
         [](engine::GameObject* go, engine::AudioEmitter* e) {
             auto* m = go->AddComponent<LevelSelectSfxManager>();
             m->swipePage = e;
             return m;
         },
         [] { return bool(LevelSelectSfxManager::Instance); }},
        {"PlayKeyPickUp", "event:/Common/PickUp",
         [](engine::GameObject* go, engine::AudioEmitter* e) {
             // Created through the registry entry, the way a type known only by its name is. That
             // returns a base pointer, and the downcast holds because SetUp registered this class
             // under this name.
             auto* h = static_cast<LevelTestSFXFunctions*>(
                 engine::TypeRegistry::Get().Find("LevelTestSFXFunctions")->addTo(*go));
             h->KeyPickUp = e;
             return h;
         },
         [] { return bool(LevelTestSFXFunctions::Instance); }},
        {"Pickup", "event:/Common/PickUp",
         [](engine::GameObject* go, engine::AudioEmitter* e) {
             auto* h = static_cast<LevelTestSFXFunctions*>(
                 engine::TypeRegistry::Get().Find("LevelTestSFXFunctions")->addTo(*go));
             h->pickup = e;
             return h;
         },
         [] { return bool(LevelTestSFXFunctions::Instance); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        engine::AudioEmitter* emitter = Emitter("Sound", c.event);
        engine::GameObject* holderObject = Make("Holder");
        engine::Component* holder = c.make(holderObject, emitter);
        EXPECT_TRUE(c.instanceSet()) << "set when created";
        StepFrames(1);
        // The emitter was made without playOnStart, so it is silent until the method is invoked.
        // This makes the later IsPlaying check proof that the call did it.
        EXPECT_FALSE(emitter->IsPlaying());
        std::string error;
        ASSERT_TRUE(engine::InvokeMethod(*holder, c.method, nullptr, error)) << error;
        EXPECT_TRUE(emitter->IsPlaying());
        // The holder still refers to the destroyed emitter. The next call must nevertheless
        // succeed, with nothing played.
        engine->world().Destroy(&emitter->gameObject());
        ASSERT_TRUE(engine::InvokeMethod(*holder, c.method, nullptr, error)) << "a gone emitter is skipped";
        engine->world().Destroy(holderObject);
        // Checked without stepping a frame, so destroying the holder has to clear Instance at
        // once. The next case of the same class then starts with none set.
        EXPECT_FALSE(c.instanceSet());
    }
}

TEST_F(AudioTest, EventEmitterParameterTriggerSetsOnlyAParameterTheEventHas) {
    ASSERT_TRUE(engine::Audio::LoadBank("Music"));
    engine::AudioEmitter* music = Emitter("Music", "event:/Music/Level1", true);
    StepFrames(1);
    struct Case {
        const char* parameter;
        float value;
        bool accepted;
        float target;
    };
    // The rows share one emitter, so each target builds on the row before. NoSuchParameter is
    // refused and leaves the 1 set by the first row; worldswitch is refused for its letter case
    // and leaves the 0 set by the third.
    const Case cases[] = {{"WorldSwitch", 1.f, true, 1.f}, {"NoSuchParameter", 0.5f, false, 1.f},
                          {"WorldSwitch", 0.f, true, 0.f}, {"worldswitch", 1.f, false, 0.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameter);
        EXPECT_EQ(EventEmitterParameterTrigger::TriggerParameter(music, c.parameter, c.value), c.accepted);
        EXPECT_FLOAT_EQ(WorldSwitch(*music, true), c.target);
    }
    // A missing emitter counts as a refusal, reported by false.
    EXPECT_FALSE(EventEmitterParameterTrigger::TriggerParameter(nullptr, "WorldSwitch", 1.f));
}

// Holds the boot scene's list against the bank folder in one direction, that each file there is
// listed, and then loads the list to show that each entry exists and loads.
TEST_F(AudioTest, BootLoadsEveryBankOfTheGame) {
    auto text = engine::Files::ReadText(std::string(ZERI_SOURCE_DIR) + "/assets/scenes/Boot.json");
    ASSERT_TRUE(text.text) << text.error;
    engine::Value boot;
    std::string error;
    ASSERT_TRUE(engine::ParseJson(*text.text, boot, error)) << error;
    std::vector<std::string> banks;
    // Walks the raw JSON instead of building the scene, so the check needs none of the boot's
    // other components. Objects without components are skipped, and the lists of several loaders
    // would be joined.
    for (const auto& object : boot.Get("objects")->AsList())
        if (const auto* components = object.Get("components"))
            for (const auto& c : components->AsList())
                if (c.Get("type")->AsString() == "SoundBankLoader")
                    for (const auto& b : c.Get("banks")->AsList()) banks.push_back(b.AsString());
    ASSERT_FALSE(banks.empty()) << "the boot scene has no SoundBankLoader";

    for (const auto& file : std::filesystem::directory_iterator(std::string(ZERI_SOURCE_DIR) + "/assets/audio/banks")) {
        std::string name = file.path().filename().string();
        // Cuts at the first dot, so a file such as Music.strings.bank counts as Music. A name
        // without a dot stays whole, because find then returns npos.
        name = name.substr(0, name.find('.'));
        EXPECT_NE(std::find(banks.begin(), banks.end(), name), banks.end()) << name << " is never loaded";
    }
    auto* loader = Make("Banks")->AddComponent<SoundBankLoader>();
    loader->banks = banks;
    // The loader stops at its first failure, so one bad entry would also show up here as missing
    // banks after it.
    StepFrames(1);
    for (const auto& b : banks) EXPECT_TRUE(audio->IsBankLoaded(b)) << b;
}

}  // namespace
}  // namespace game::test
