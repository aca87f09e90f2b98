#pragma once
// Level 5's pieces built in code on the level rig: a stand-in for the camera director whose moves
// complete after `moveSeconds`, the level's sound holder with the real Level5 bank (silent), and
// small builders for sprites, animated objects and click targets.

#include "engine/anim/AnimatorComponent.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioEmitter.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/level5/Level5CameraDirector.h"
#include "game/levels/level5/Level5SFXFunctions.h"
#include "tests/game/support/LevelRigFixture.h"
#include "tests/game/support/RecordingDirector.h"

#include <algorithm>
#include <string>
#include <vector>

namespace game::test {

class Level5Fixture : public LevelRigFixture {
protected:
    RecordingDirector<Level5CameraDirector>* director = nullptr;
    Level5SFXFunctions* sfx = nullptr;

    void SetUp() override {
        LevelRigFixture::SetUp();
        engine::RegisterAudioTypes();
        engine::InstallAudioSystem(*engine, /*silent=*/true);
        ASSERT_TRUE(engine::Audio::LoadBank("Level5"));
        director = Make("Director")->AddComponent<RecordingDirector<Level5CameraDirector>>();
        auto* holder = Make("SFX");
        sfx = holder->AddComponent<Level5SFXFunctions>();
        for (auto [field, event] : std::vector<std::pair<Level5SFXFunctions::Emitter, const char*>>{
                 {&Level5SFXFunctions::ClockDoorClose, "ClockDoorClose"}, {&Level5SFXFunctions::Bells, "Bells"},
                 {&Level5SFXFunctions::ClockBreak, "ClockBreak"}, {&Level5SFXFunctions::IceCreamBite, "IceCreamBite"},
                 {&Level5SFXFunctions::CutRope, "CutRope"}, {&Level5SFXFunctions::KeySpit, "KeySpit"},
                 {&Level5SFXFunctions::ClockSet, "ClockSet"}, {&Level5SFXFunctions::ChestClick, "ChestClick"},
                 {&Level5SFXFunctions::ChestOpen, "ChestOpen"}, {&Level5SFXFunctions::PickUp, "PickUp"},
                 {&Level5SFXFunctions::ButtonClick, "ButtonClick"}, {&Level5SFXFunctions::ClockDoorOpen, "ClockDoorOpen"}}) {
            auto* e = engine->world().CreateObject(event, holder)->AddComponent<engine::AudioEmitter>();
            e->eventPath(std::string("event:/Level5/") + event);
            sfx->*field = e;
        }
        StepFrames(1);
    }

    static bool Playing(const engine::Ref<engine::AudioEmitter>& e) { return e && e->IsPlaying(); }

    engine::GameObject* Child(engine::GameObject* parent, const std::string& name) { return engine->world().CreateObject(name, parent); }
    /// A sprite object on `sortingLayer` under `parent` (a root when null).
    engine::GameObject* SpriteObject(const std::string& name, engine::GameObject* parent = nullptr,
                                     const std::string& sortingLayer = "playground") {
        auto* go = parent ? Child(parent, name) : Make(name);
        go->AddComponent<engine::SpriteRenderer>()->sortingLayerName(sortingLayer);
        return go;
    }
    /// An object with a sprite and the state machine of `controller` (under assets/anim).
    engine::AnimatorComponent* Animated(const std::string& name, const std::string& controller, engine::GameObject* parent = nullptr) {
        auto* go = SpriteObject(name, parent);
        auto* a = go->AddComponent<engine::AnimatorComponent>();
        a->controller(controller);
        return a;
    }
    /// A clickable object with a box collider.
    engine::GameObject* Target(const std::string& name, engine::Vec3 at, engine::Vec2 size = {1, 1}) {
        auto* go = Make(name);
        go->transform().position(at);
        go->AddComponent<engine::BoxCollider2D>()->size(size);
        return go;
    }
    static std::string State(const engine::AnimatorComponent* a) { return a ? a->stateName() : std::string(); }
};

}  // namespace game::test
