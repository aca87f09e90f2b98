#include "game/levels/level7/Level7IntroSketch.h"

#include "game/levels/level7/Level7Intro.h"

namespace game {

void Level7IntroSketch::StartIntro() {
    engine::Ref<Level7IntroSketch> self(this);
    auto dissolved = [self] {
        auto* s = self.Get();
        if (!s) return;
        s->gameObject().SetActive(false);
        if (auto* intro = s->Level7IntroInstance.Get()) intro->ZoomOutFromZeriAndLightUpTrain();
    };
    if (auto fade = Dissolve(kDissolveSeconds))
        fade.OnComplete(dissolved);
    else
        WaitAndThenDo(kDissolveSeconds, dissolved);
}

void Level7IntroSketch::Reflect(engine::Reflector<Level7IntroSketch>& r) {
    using C = Level7IntroSketch;
    r.Field("Level7IntroInstance", &C::Level7IntroInstance)
        .Field("SketchAnimator", &C::SketchAnimator)
        .Field("SketchSpriteRenderers", static_cast<std::vector<engine::Ref<engine::SpriteRenderer>> C::*>(&C::SketchSprites));
}

}  // namespace game
