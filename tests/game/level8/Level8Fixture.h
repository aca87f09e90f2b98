#pragma once
// Level 8's pieces built in code on the level rig: a stand-in camera director whose moves are
// recorded and complete after `moveSeconds`, the sound holder with the real Level8 bank (silent),
// and small builders for sprites, click targets and state machines of the level's controllers.

#include "engine/anim/AnimatorComponent.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioEmitter.h"
#include "engine/object/Layers.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/level8/Level8CameraDirector.h"
#include "game/levels/level8/Level8FinalPuzzle.h"
#include "game/levels/level8/Level8KitesPuzzle.h"
#include "game/levels/level8/Level8LogicKite.h"
#include "game/levels/level8/Level8LogicPencilsGroup.h"
#include "game/levels/level8/Level8MomPuzzle.h"
#include "game/levels/level8/Level8PencilsPuzzle.h"
#include "game/levels/level8/Level8SFXFunctions.h"
#include "tests/game/support/LevelRigFixture.h"
#include "tests/game/support/RecordingDirector.h"

#include <algorithm>
#include <string>
#include <vector>

namespace game::test {

class Level8Fixture : public LevelRigFixture {
protected:
    RecordingDirector<Level8CameraDirector>* director = nullptr;
    Level8SFXFunctions* sfx = nullptr;

    LevelRigDef RigDef() const override { return {.cameraPan = true}; }

    void SetUp() override {
        // The level's shared flags and counts outlive a scene, as they do a test.
        Level8LogicKite::LightenKites = 0;
        Level8KitesPuzzle::KitesPuzzleSolved = false;
        Level8PencilsPuzzle::PencilsPuzzleSolved = false;
        Level8LogicPencilsGroup::StatesAreChanging = false;
        Level8MomPuzzle::MomPuzzleIsSolved = false;
        Level8FinalPuzzle::crowResolved = Level8FinalPuzzle::momResolved = Level8FinalPuzzle::gameResolved = false;
        LevelRigFixture::SetUp();
        engine::RegisterAudioTypes();
        engine::InstallAudioSystem(*engine, /*silent=*/true);
        ASSERT_TRUE(engine::Audio::LoadBank("Level8"));
        director = Make("Director")->AddComponent<RecordingDirector<Level8CameraDirector>>();
        auto* holder = Make("SFX");
        sfx = holder->AddComponent<Level8SFXFunctions>();
        auto emitter = [&](const char* name) {
            auto* e = engine->world().CreateObject(name, holder)->AddComponent<engine::AudioEmitter>();
            e->eventPath(std::string("event:/Level8/") + name);
            return engine::Ref<engine::AudioEmitter>(e);
        };
        sfx->KiteLit = emitter("KiteLit");
        sfx->PaperFigPick = emitter("PaperFigPick");
        sfx->PaperFigPut = emitter("PaperFigPut");
        sfx->MomAppear = emitter("MomAppear");
        sfx->MomDissolve = emitter("MomDissolve");
        sfx->CrowDissolve = emitter("CrowDissolve");
        sfx->ZeriMerge = emitter("ZeriMerge");
        ssm->catSceneActive = false;
        ssm->crowSceneActive = true;
        StepFrames(1);
    }

    static bool Playing(const engine::Ref<engine::AudioEmitter>& e) { return e && e->IsPlaying(); }
    static float Alpha(engine::GameObject* go) { return go->GetComponent<engine::SpriteRenderer>()->color().a; }
    static void OnCrow(engine::GameObject* go) { go->layer(engine::Layers::NameToLayer("CROW")); }

    engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
        return engine->world().CreateObject(name, parent);
    }
    /// An object under `parent` (a root when null), inactive when `active` is false: give its
    /// components their fields, then activate it, as content does.
    engine::GameObject* Object(const std::string& name, engine::GameObject* parent = nullptr, bool active = true) {
        auto* go = parent ? Child(parent, name) : Make(name);
        if (!active) go->SetActive(false);
        return go;
    }
    /// A sprite object on `sortingLayer`, with alpha `alpha`.
    engine::SpriteRenderer* Sprite(const std::string& name, engine::GameObject* parent = nullptr, float alpha = 1,
                                   bool active = true, const std::string& sortingLayer = "playground") {
        auto* go = Object(name, parent, active);
        auto* sprite = go->AddComponent<engine::SpriteRenderer>();
        sprite->sortingLayerName(sortingLayer);
        sprite->color({1, 1, 1, alpha});
        return sprite;
    }
    /// A clickable object with a box collider in the crow world.
    engine::GameObject* Target(const std::string& name, engine::Vec3 at = {}, engine::GameObject* parent = nullptr, bool active = true) {
        auto* go = Object(name, parent, active);
        OnCrow(go);
        go->transform().position(at);
        go->AddComponent<engine::BoxCollider2D>()->size({1, 1});
        return go;
    }
    /// A state machine playing `level8/<controller>` on `go`.
    static engine::AnimatorComponent* Animate(engine::GameObject* go, const std::string& controller, bool enabled = true) {
        auto* a = go->AddComponent<engine::AnimatorComponent>();
        a->controller("level8/" + controller);
        a->enabled(enabled);
        return a;
    }
};

}  // namespace game::test
