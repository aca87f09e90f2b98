#include "game/levels/level4/Level4IntroSketch.h"

#include "game/levels/kit/Staging.h"

namespace game {

void Level4IntroSketch::StartIntro() {
    if (auto* director = cameraDirector.Get()) director->IntroZoomOut([] { Staging::EndDirection(); });
    DissolveAway(kDissolveSeconds);
    // The sketch is gone half-way through its dissolve, its overlay fading on.
    WaitAndThenDo(kAnswerDelay, [this] {
        if (auto* sketch = Sprite(0)) sketch->gameObject().SetActive(false);
    });
}

void Level4IntroSketch::Reflect(engine::Reflector<Level4IntroSketch>& r) { r.Field("cameraDirector", &Level4IntroSketch::cameraDirector); }

}  // namespace game
