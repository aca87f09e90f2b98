#pragma once
// Level 3's pieces built in code on the level rig (camera, dispatcher, inventory, camera pan):
// a stand-in camera director that records its moves and completes each one after `moveSeconds`,
// the world-switch driver with its volume and events, and small helpers to make click targets.

#include "engine/anim/AnimController.h"
#include "engine/anim/AnimatorComponent.h"
#include "engine/content/AssetDatabase.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/object/Layers.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/level3/Level3CameraDirector.h"
#include "game/world/SceneSwitchPostEffect.h"
#include "game/world/ZeriGameEvent.h"
#include "tests/game/support/LevelRigFixture.h"
#include "tests/game/support/RecordingDirector.h"

#include <algorithm>
#include <string>
#include <vector>

namespace game::test {

class Level3Fixture : public LevelRigFixture {
protected:
    RecordingDirector<Level3CameraDirector>* director = nullptr;
    ZeriGameEvent* toCat = nullptr;
    ZeriGameEvent* toCrow = nullptr;

    LevelRigDef RigDef() const override { return {.cameraPan = true}; }

    void SetUp() override {
        LevelRigFixture::SetUp();
        director = Make("Director")->AddComponent<RecordingDirector<Level3CameraDirector>>();
        toCat = engine::AssetDatabase::Get().Load<ZeriGameEvent>("data/events/sceneSwitchToCat");
        toCrow = engine::AssetDatabase::Get().Load<ZeriGameEvent>("data/events/sceneSwitchToCrow");
        ASSERT_TRUE(toCat && toCrow);
    }

    /// An inactive object: give its components their fields, then activate it (as content does).
    engine::GameObject* MakeOff(const std::string& name, engine::GameObject* parent = nullptr) {
        auto* go = parent ? engine->world().CreateObject(name, parent) : Make(name);
        go->SetActive(false);
        return go;
    }
    static void OnLayer(engine::GameObject* go, const char* layer) { go->layer(engine::Layers::NameToLayer(layer)); }
    /// A state machine playing the level's controller `level3/<name>`.
    engine::AnimatorComponent* Animate(engine::GameObject* go, const std::string& controller) {
        auto* a = go->AddComponent<engine::AnimatorComponent>();
        a->controller("level3/" + controller);
        return a;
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
    static bool TriggerSet(engine::AnimatorComponent* a, const char* trigger) { return a->animator().IsTriggerSet(trigger); }
};

}  // namespace game::test
