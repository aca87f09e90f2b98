#pragma once
// Level 4's pieces built in code on the level rig: a stand-in for the camera director whose moves
// complete after `moveSeconds`, the level's sound holder with the real Level4 bank (silent), and
// small builders for sprites and click targets.

#include "engine/audio/Audio.h"
#include "engine/audio/AudioEmitter.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/level4/Level4CameraDirector.h"
#include "game/levels/level4/Level4SFXFunctions.h"
#include "tests/game/support/LevelRigFixture.h"
#include "tests/game/support/RecordingDirector.h"

#include <algorithm>
#include <string>
#include <vector>

namespace game::test {

class Level4Fixture : public LevelRigFixture {
protected:
    RecordingDirector<Level4CameraDirector>* director = nullptr;
    Level4SFXFunctions* sfx = nullptr;

    void SetUp() override {
        LevelRigFixture::SetUp();
        engine::RegisterAudioTypes();
        engine::InstallAudioSystem(*engine, /*silent=*/true);
        ASSERT_TRUE(engine::Audio::LoadBank("Level4"));
        director = Make("Director")->AddComponent<RecordingDirector<Level4CameraDirector>>();
        auto* holder = Make("SFX");
        sfx = holder->AddComponent<Level4SFXFunctions>();
        auto emitter = [&](const char* name, const char* event) {
            auto* go = engine->world().CreateObject(name, holder);
            auto* e = go->AddComponent<engine::AudioEmitter>();
            e->eventPath(std::string("event:/Level4/") + event);
            return engine::Ref<engine::AudioEmitter>(e);
        };
        sfx->boxClose = emitter("boxClose", "BoxClose");
        sfx->boxOpen = emitter("boxOpen", "BoxOpen");
        sfx->clickTap = emitter("clickTap", "ClickTap");
        sfx->darknessVanish = emitter("darknessVanish", "DarknessVanish");
        sfx->fitKnob = emitter("fitKnob", "FitKnob");
        sfx->hitBoard = emitter("hitBoard", "HitBoard");
        sfx->openWindow = emitter("openWindow", "OpenWindow");
        sfx->pickup = emitter("pickup", "Pickup");
        sfx->put = emitter("put", "Put");
        StepFrames(1);
    }

    static bool Playing(const engine::Ref<engine::AudioEmitter>& e) { return e && e->IsPlaying(); }

    engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
        return engine->world().CreateObject(name, parent);
    }
    /// A sprite object on `sortingLayer` under `parent` (a root when null).
    engine::GameObject* SpriteObject(const std::string& name, engine::GameObject* parent = nullptr, const std::string& sortingLayer = "playground") {
        auto* go = parent ? Child(parent, name) : Make(name);
        go->AddComponent<engine::SpriteRenderer>()->sortingLayerName(sortingLayer);
        return go;
    }
    /// A clickable object with a box collider.
    engine::GameObject* Target(const std::string& name, engine::Vec3 at, engine::Vec2 size = {1, 1}) {
        auto* go = Make(name);
        go->transform().position(at);
        go->AddComponent<engine::BoxCollider2D>()->size(size);
        return go;
    }
};

}  // namespace game::test
