/*
 * Starts the closing zoom as soon as the object starts, and ends the level from the zoom's
 * callback, so the level cannot end before the camera is done.
 */
#include "game/levels/level4/Level4Outro.h"

#include "game/levels/kit/Staging.h"

namespace game {

void Level4Outro::OnStarted() {
    auto* director = cameraDirector.Get();
    if (!director) return;
    engine::Ref<Level4Outro> self(this);
    director->ZoomOnZeriOutro([self] {
        if (auto* s = self.Get()) Staging::EndLevel(s->LevelEndEvent.Get());
    });
}

void Level4Outro::Reflect(engine::Reflector<Level4Outro>& r) {
    r.Field("cameraDirector", &Level4Outro::cameraDirector).Field("LevelEndEvent", &Level4Outro::LevelEndEvent);
}

}  // namespace game
