#pragma once
// Level 7's pieces built in code on the level rig (camera, dispatcher, inventory, camera pan): a
// stand-in camera director that records its moves and completes each after `moveSeconds`, the
// level's sound holder on the real Level7 bank (silent), the world-switch driver, and small
// builders for sprites, click targets and state machines.

#include "engine/anim/AnimatorComponent.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioEmitter.h"
#include "engine/camera/CameraComponents.h"
#include "engine/content/AssetDatabase.h"
#include "engine/object/Layers.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/level7/Level7CameraDirector.h"
#include "game/levels/level7/Level7SFXFunctions.h"
#include "game/world/SceneSwitchPostEffect.h"
#include "game/world/ZeriGameEvent.h"
#include "tests/game/support/LevelRigFixture.h"
#include "tests/game/support/RecordingDirector.h"

#include <algorithm>
#include <string>
#include <vector>

namespace game::test {

class Level7Fixture : public LevelRigFixture {
protected:
    RecordingDirector<Level7CameraDirector>* director = nullptr;
    Level7SFXFunctions* sfx = nullptr;

    LevelRigDef RigDef() const override { return {.cameraPan = true}; }

    void SetUp() override {
        LevelRigFixture::SetUp();
        engine::RegisterAudioTypes();
        engine::InstallAudioSystem(*engine, /*silent=*/true);
        ASSERT_TRUE(engine::Audio::LoadBank("Level7"));
        director = Make("Director")->AddComponent<RecordingDirector<Level7CameraDirector>>();
        auto* holder = Make("SFX");
        sfx = holder->AddComponent<Level7SFXFunctions>();
        for (auto [field, event] : {std::pair{&Level7SFXFunctions::GlassDraw, "GlassDraw"}, {&Level7SFXFunctions::MonsterAppear, "MonsterAppear"},
                                    {&Level7SFXFunctions::MonsterDisappear, "MonsterDisappear"}, {&Level7SFXFunctions::ColorApply, "ColorApply"},
                                    {&Level7SFXFunctions::PencilsVanish, "PencilsVanish"}, {&Level7SFXFunctions::BalloonBurst, "BalloonBurst"}}) {
            auto* e = engine->world().CreateObject(event, holder)->AddComponent<engine::AudioEmitter>();
            e->eventPath(std::string("event:/Level7/") + event);
            sfx->*field = e;
        }
        StepFrames(1);
    }

    static bool Playing(const engine::Ref<engine::AudioEmitter>& e) { return e && e->IsPlaying(); }
    /// An inactive object: give its components their fields, then activate it (as content does).
    engine::GameObject* MakeOff(const std::string& name, engine::GameObject* parent = nullptr) {
        auto* go = parent ? engine->world().CreateObject(name, parent) : Make(name);
        go->SetActive(false);
        return go;
    }
    engine::GameObject* Child(engine::GameObject* parent, const std::string& name) { return engine->world().CreateObject(name, parent); }
    static void OnLayer(engine::GameObject* go, const char* layer) { go->layer(engine::Layers::NameToLayer(layer)); }
    static std::string LayerOf(const engine::GameObject* go) { return std::string(engine::Layers::LayerToName(go->layer())); }
    /// A sprite object on `sortingLayer` under `parent` (a root when null).
    engine::SpriteRenderer* Sprite(const std::string& name, engine::GameObject* parent = nullptr, const std::string& sortingLayer = "playground") {
        auto* go = parent ? Child(parent, name) : Make(name);
        auto* s = go->AddComponent<engine::SpriteRenderer>();
        s->sortingLayerName(sortingLayer);
        return s;
    }
    /// A clickable object with a box collider at `at`.
    engine::GameObject* Target(const std::string& name, engine::Vec3 at = {}, engine::Vec2 size = {1, 1}) {
        auto* go = Make(name);
        go->transform().position(at);
        go->AddComponent<engine::BoxCollider2D>()->size(size);
        return go;
    }
    /// A state machine playing the level's controller `level7/<name>` (disabled when `held`).
    engine::AnimatorComponent* Animate(engine::GameObject* go, const std::string& controller, bool held = false) {
        auto* a = go->AddComponent<engine::AnimatorComponent>();
        a->controller("level7/" + controller);
        if (held) a->enabled(false);
        return a;
    }
    static bool TriggerSet(engine::AnimatorComponent* a, const char* trigger) { return a->animator().IsTriggerSet(trigger); }
    static std::string StateOf(const engine::AnimatorComponent* a) { return std::string(a->GetCurrentAnimatorStateInfo(0).name); }
    /// A camera with the cat world's shaker, as the level rig has.
    void MakeCatCameraShaker() {
        auto* go = MakeOff("CatCameraShaker");
        go->AddComponent<engine::Camera>();
        go->AddComponent<engine::CameraShakeComponent>()->shakerName = "cat_camera";
        go->SetActive(true);
    }
    /// The switch driver of the level rig, made ready in the crow world as the intro does.
    SceneSwitchPostEffect* MakeWorldSwitch() {
        auto* volume = Make("PostVolume");
        volume->AddComponent<engine::PostProcessVolume>();
        auto* go = MakeOff("WorldSwitch");
        auto* sw = go->AddComponent<SceneSwitchPostEffect>();
        sw->postProcessVolume = volume;
        sw->sceneSwitchToCat = engine::AssetDatabase::Get().Load<ZeriGameEvent>("data/events/sceneSwitchToCat");
        sw->sceneSwitchToCrow = engine::AssetDatabase::Get().Load<ZeriGameEvent>("data/events/sceneSwitchToCrow");
        go->SetActive(true);
        ssm->catSceneActive = false;
        ssm->crowSceneActive = true;
        sw->InitialSceneSwitch();
        return sw;
    }
};

}  // namespace game::test
