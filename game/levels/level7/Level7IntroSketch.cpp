/*
 * Links the sketch to the intro: StartIntro runs the dissolve, and its completion starts the
 * zoom-out.
 */
#include "game/levels/level7/Level7IntroSketch.h"

#include "game/levels/level7/Level7Intro.h"

namespace game {

void Level7IntroSketch::StartIntro() {
    DissolveAway(kDissolveSeconds, [this] {
        if (auto* intro = Level7IntroInstance.Get()) intro->ZoomOutFromZeriAndLightUpTrain();
    });
}

void Level7IntroSketch::Reflect(engine::Reflector<Level7IntroSketch>& r) {
    using C = Level7IntroSketch;
    // The cast states the member's type as one of this class, because SketchSprites is inherited
    // from IntroSketch.
    r.Field("Level7IntroInstance", &C::Level7IntroInstance)
        .Field("SketchAnimator", &C::SketchAnimator)
        .Field("SketchSpriteRenderers", static_cast<std::vector<engine::Ref<engine::SpriteRenderer>> C::*>(&C::SketchSprites));
}

}  // namespace game
