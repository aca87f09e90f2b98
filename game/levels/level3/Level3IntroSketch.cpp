/*
 * Starts the zoom-out and the sketch's fade in the same call, so neither waits for the other;
 * without a director the sketch still fades, but no zoom is started.
 */
#include "game/levels/level3/Level3IntroSketch.h"

#include "game/levels/kit/Staging.h"

namespace game {

void Level3IntroSketch::StartIntro() {
    if (auto* director = Level3CameraDirectorInstance.Get()) director->ZoomOutFromIntroToFullScreen(&Staging::EndDirection);
    DissolveAway(kFadeSeconds);
}

void Level3IntroSketch::Reflect(engine::Reflector<Level3IntroSketch>& r) {
    r.Field("Level3CameraDirectorInstance", &Level3IntroSketch::Level3CameraDirectorInstance);
}

}  // namespace game
