/*
 * Starts the level in the cat world and passes Staging::EndDirection to the director as the
 * zoom-out's completion. Without a director StartCameraDirection returns early, and EndDirection
 * is not called from here either.
 */
#include "game/levels/level1/Level1Intro.h"

#include "engine/reflect/Reflector.h"
#include "game/levels/kit/Staging.h"
#include "game/levels/level1/Level1CameraDirector.h"

namespace game {

void Level1Intro::OnStarted() { Staging::StartLevelIn(SceneLayerNames::CAT); }

void Level1Intro::StartCameraDirection() {
    auto* director = Level1CameraDirector::Instance.Get();
    if (!director) return;
    director->ZoomOUtFromLevel1Intro(Staging::EndDirection);
}

void Level1Intro::Reflect(engine::Reflector<Level1Intro>& r) { r.Method("StartCameraDirection", &Level1Intro::StartCameraDirection); }

}  // namespace game
