/*
 * Starts a fade, a dissolve and a timer together on the click; the 7 s timer is due before the 10
 * s dissolve switches the object off.
 */
#include "game/levels/level5/Level5IntroSketch.h"

#include "engine/render/Material.h"
#include "engine/tween/Ease.h"
#include "game/levels/kit/Staging.h"

namespace game {

void Level5IntroSketch::StartIntro() {
    // Not the kit's Dissolve: here the sketch that greys is the one that fades, and the one
    // beneath it dissolves.
    engine::SpriteRenderer* drawn = Sprite(0);
    // A sketch without a renderer or material skips the greying, and the dissolve and the timer
    // below still start.
    if (auto* m = drawn ? drawn->material() : nullptr) m->SetFloat("_GrayScale", 30);
    if (auto fade = Staging::FadeSpriteAlpha(drawn, 1, 0, kDissolveSeconds)) fade.SetEase(engine::Ease::OutBack);
    engine::Ref<Level5IntroSketch> self(this);
    if (auto dissolve = Staging::TweenMaterialFloat(Sprite(1), "_Threshold", 0, 1, kDissolveSeconds)) {
        // The callback holds a Ref and looks the sketch up again, since the object may be gone
        // when the dissolve ends.
        dissolve.SetEase(engine::Ease::OutBack).OnComplete([self] {
            if (auto* s = self.Get()) s->gameObject().SetActive(false);
        });
    }
    WaitAndThenDo(kImprisonDelay, [this] {
        if (auto* intro = Level5IntroInstance.Get()) intro->ImprisoneZeri();
    });
}

void Level5IntroSketch::Reflect(engine::Reflector<Level5IntroSketch>& r) {
    using Sprites = std::vector<engine::Ref<engine::SpriteRenderer>> Level5IntroSketch::*;
    // The field belongs to the base class; the cast makes its member pointer one of this class, so
    // it can be reflected under the level's own name.
    r.Field("Level5IntroInstance", &Level5IntroSketch::Level5IntroInstance)
        .Field("SketchSpriteRenderers", static_cast<Sprites>(&IntroSketch::SketchSprites));
}

}  // namespace game
