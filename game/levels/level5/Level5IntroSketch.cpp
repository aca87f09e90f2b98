#include "game/levels/level5/Level5IntroSketch.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/Material.h"
#include "engine/tween/Ease.h"
#include "game/levels/kit/Staging.h"

namespace game {

engine::SpriteRenderer* Level5IntroSketch::Sprite(std::size_t index) const {
    return index < SketchSpriteRenderers.size() ? SketchSpriteRenderers[index].Get() : nullptr;
}

void Level5IntroSketch::OnFirstEnabled() {
    WaitAndThenDo(kAnswerDelay, [] { Staging::AllowInteraction(true); });
}

void Level5IntroSketch::OnMouseClickObject(engine::RaycastHit2D) {
    // One click only: the fading sketch would otherwise take the clicks meant for the square
    // beneath it, and a second click would shut Zeri in a second time.
    if (clicked) return;
    clicked = true;
    for (auto* collider : gameObject().GetComponents<engine::Collider2D>()) collider->enabled(false);

    Staging::AllowInteraction(false);
    engine::SpriteRenderer* drawn = Sprite(0);
    if (auto* m = drawn ? drawn->material() : nullptr) m->SetFloat("_GrayScale", 30);
    if (auto fade = Staging::FadeSpriteAlpha(drawn, 1, 0, kDissolveSeconds)) fade.SetEase(engine::Ease::OutBack);
    engine::Ref<Level5IntroSketch> self(this);
    auto dissolve = Staging::TweenMaterialFloat(Sprite(1), "_Threshold", 0, 1, kDissolveSeconds);
    if (dissolve) {
        dissolve.SetEase(engine::Ease::OutBack).OnComplete([self] {
            if (auto* s = self.Get()) s->gameObject().SetActive(false);
        });
    }
    WaitAndThenDo(kImprisonDelay, [this] {
        if (auto* intro = Level5IntroInstance.Get()) intro->ImprisoneZeri();
    });
}

void Level5IntroSketch::Reflect(engine::Reflector<Level5IntroSketch>& r) {
    r.Field("Level5IntroInstance", &Level5IntroSketch::Level5IntroInstance)
        .Field("SketchSpriteRenderers", &Level5IntroSketch::SketchSpriteRenderers)
        .Field("clicked", &Level5IntroSketch::clicked);
}

}  // namespace game
