/*
 * Starts the level in the crow world and, when called after the sketch, zooms out and lights the
 * train.
 */
#include "game/levels/level7/Level7Intro.h"

#include "game/levels/kit/Staging.h"

namespace game {

void Level7Intro::OnFirstEnabled() { Staging::StartLevelIn(SceneLayerNames::CROW); }

void Level7Intro::ZoomOutFromZeriAndLightUpTrain() {
    auto* director = Level7CameraDirectorInstance.Get();
    if (!director) return;
    // The callback copies the lights' reference and does not capture this, so it does not depend
    // on the intro still existing when the zoom ends.
    director->IntroZoomOut([lights = ObjectsOfLight] {
        Staging::EndDirection();
        if (auto* go = lights.Get()) go->SetActive(true);
    });
}

void Level7Intro::Reflect(engine::Reflector<Level7Intro>& r) {
    r.Field("Level7CameraDirectorInstance", &Level7Intro::Level7CameraDirectorInstance)
        .Field("ObjectsOfLight", &Level7Intro::ObjectsOfLight)
        .Method("ZoomOutFromZeriAndLightUpTrain", &Level7Intro::ZoomOutFromZeriAndLightUpTrain);
}

}  // namespace game
