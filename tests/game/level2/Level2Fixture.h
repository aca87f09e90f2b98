#pragma once
// Level 2's pieces built in code on the level rig (camera, dispatcher, inventory, camera pan):
// the level's sound holder with the real Level2 bank (silent), the real camera director on a
// state controller playing the level's controller, the world-switch driver in the crow world,
// and small builders for click targets and animated objects.

#include "engine/anim/AnimatorComponent.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioEmitter.h"
#include "engine/content/AssetDatabase.h"
#include "engine/object/Layers.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/level2/Level2CameraDirector.h"
#include "game/levels/level2/Level2SFXFunctions.h"
#include "game/world/SceneSwitchPostEffect.h"
#include "game/world/ZeriGameEvent.h"
#include "tests/game/support/LevelRigFixture.h"

#include <string>

namespace game::test {

class Level2Fixture : public LevelRigFixture {
protected:
    Level2SFXFunctions* sfx = nullptr;
    Level2CameraDirector* director = nullptr;
    engine::AnimatorComponent* shots = nullptr;
    ZeriGameEvent* toCat = nullptr;
    ZeriGameEvent* toCrow = nullptr;

    LevelRigDef RigDef() const override { return {.cameraPan = true}; }

    void SetUp() override {
        LevelRigFixture::SetUp();
        engine::RegisterAudioTypes();
        engine::InstallAudioSystem(*engine, /*silent=*/true);
        ASSERT_TRUE(engine::Audio::LoadBank("Level2"));
        toCat = engine::AssetDatabase::Get().Load<ZeriGameEvent>("data/events/sceneSwitchToCat");
        toCrow = engine::AssetDatabase::Get().Load<ZeriGameEvent>("data/events/sceneSwitchToCrow");
        ASSERT_TRUE(toCat && toCrow);

        auto* holder = MakeOff("SFX");
        sfx = holder->AddComponent<Level2SFXFunctions>();
        sfx->sceneSwitchToCat = toCat;
        sfx->sceneSwitchToCrow = toCrow;
        for (auto [field, event] : std::initializer_list<std::pair<engine::Ref<engine::AudioEmitter> Level2SFXFunctions::*, const char*>>{
                 {&Level2SFXFunctions::CandleIgnition, "CandleIgnition"}, {&Level2SFXFunctions::CatAppearance, "CatAppearance"},
                 {&Level2SFXFunctions::ColorPick, "ColorPick"}, {&Level2SFXFunctions::ColorPut, "ColorPut"},
                 {&Level2SFXFunctions::CrowAppearance, "CrowAppearance"}, {&Level2SFXFunctions::Hand1, "Hand1"},
                 {&Level2SFXFunctions::Hand2, "Hand2"}, {&Level2SFXFunctions::Hand3, "Hand3"},
                 {&Level2SFXFunctions::BalloonIgnition, "BalloonIgnition"}, {&Level2SFXFunctions::BalloonLit, "BalloonLit"},
                 {&Level2SFXFunctions::MonsterBreath, "MonsterBreath"}, {&Level2SFXFunctions::MonsterVanish, "MonsterVanish"},
                 {&Level2SFXFunctions::StatueInteract, "StatueInteract"}, {&Level2SFXFunctions::ThunderRain, "ThunderRain"},
                 {&Level2SFXFunctions::Umbrella, "Umbrella"}}) {
            auto* e = engine->world().CreateObject(event, holder)->AddComponent<engine::AudioEmitter>();
            e->eventPath(std::string("event:/Level2/") + event);
            sfx->*field = e;
        }
        holder->SetActive(true);

        auto* rig = Make("Director");
        shots = Animate(rig, "Level2StateController");
        director = rig->AddComponent<Level2CameraDirector>();
        director->Level2StateController = shots;
        for (auto [field, name] : std::initializer_list<std::pair<engine::Ref<engine::VirtualCameraComponent> Level2CameraDirector::*, const char*>>{
                 {&Level2CameraDirector::IntroInteractionCompletedVirtualCamera, "IntroInteractionCompletedVirtualCamera"},
                 {&Level2CameraDirector::CatAppearanceCompletedVirtualCamera, "CatAppearanceCompletedVirtualCamera"},
                 {&Level2CameraDirector::CrowAppearanceCompletedVirtualCamera, "CrowAppearanceCompletedVirtualCamera"},
                 {&Level2CameraDirector::ForthFlameAppearanceCompletedVirtualCamera, "ForthFlameAppearanceCompletedVirtualCamera"}})
            director->*field = engine->world().CreateObject(name, rig)->AddComponent<engine::VirtualCameraComponent>();
        StepFrames(1);
    }

    /// An inactive object: give its components their fields, then activate it (as content does).
    engine::GameObject* MakeOff(const std::string& name, engine::GameObject* parent = nullptr) {
        auto* go = parent ? engine->world().CreateObject(name, parent) : Make(name);
        go->SetActive(false);
        return go;
    }
    engine::GameObject* Child(engine::GameObject* parent, const std::string& name) { return engine->world().CreateObject(name, parent); }
    static void OnLayer(engine::GameObject* go, const char* layer) { go->layer(engine::Layers::NameToLayer(layer)); }
    /// A state machine playing the level's controller `level2/<name>`.
    engine::AnimatorComponent* Animate(engine::GameObject* go, const std::string& controller) {
        auto* a = go->AddComponent<engine::AnimatorComponent>();
        a->controller("level2/" + controller);
        return a;
    }
    /// A clickable box at `at`.
    engine::BoxCollider2D* Clickable(engine::GameObject* go, engine::Vec3 at, engine::Vec2 size = {1, 1}) {
        go->transform().position(at);
        auto* c = go->AddComponent<engine::BoxCollider2D>();
        c->size(size);
        return c;
    }
    /// The switch driver of the level rig, made ready as the intro does, in the crow world.
    SceneSwitchPostEffect* MakeWorldSwitch() {
        auto* volume = Make("PostVolume");
        volume->AddComponent<engine::PostProcessVolume>();
        auto* go = MakeOff("WorldSwitch");
        auto* sw = go->AddComponent<SceneSwitchPostEffect>();
        sw->postProcessVolume = volume;
        sw->sceneSwitchToCat = toCat;
        sw->sceneSwitchToCrow = toCrow;
        go->SetActive(true);
        ssm->catSceneActive = false;
        ssm->crowSceneActive = true;
        sw->InitialSceneSwitch();
        return sw;
    }
    /// The shot the rig shows now (the state controller's state).
    std::string Shot() const { return std::string(shots->GetCurrentAnimatorStateInfo(0).name); }
    static bool Playing(const engine::Ref<engine::AudioEmitter>& e) { return e && e->IsPlaying(); }
    /// A click as the dispatcher delivers it, on the object's own collider.
    void Dispatch(engine::GameObject& go) {
        engine::RaycastHit2D hit;
        hit.collider = go.GetComponent<engine::Collider2D>();
        ssm->InvokeClickedOnSelectedObject(hit);
    }
};

}  // namespace game::test
