#include "game/levels/level4/Level4IntroSketch.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/Material.h"
#include "engine/tween/Ease.h"
#include "game/levels/kit/Staging.h"

namespace game {

engine::SpriteRenderer* Level4IntroSketch::Sprite(std::size_t index) const {
    return index < SketchSprites.size() ? SketchSprites[index].Get() : nullptr;
}

void Level4IntroSketch::OnStarted() {
    WaitAndThenDo(kAnswerDelay, [] { Staging::AllowInteraction(true); });
}

void Level4IntroSketch::OnMouseClickObject(engine::RaycastHit2D) {
    // One dissolve, one intro: the zoom-out gives control back before the sketch has faded, and
    // the fading sketch would otherwise take every click in the room (and start the intro again).
    if (dissolving_) return;
    dissolving_ = true;
    for (auto* collider : gameObject().GetComponents<engine::Collider2D>()) collider->enabled(false);

    Staging::AllowInteraction(false);
    if (auto* director = cameraDirector.Get()) director->IntroZoomOut([] { Staging::EndDirection(); });
    engine::SpriteRenderer* sketch = Sprite(0);
    if (auto* m = sketch ? sketch->material() : nullptr) m->SetFloat("_GrayScale", 30);

    engine::Ref<Level4IntroSketch> self(this);
    if (auto* overlay = Sprite(1)) {
        Staging::FadeSpriteAlpha(overlay, 1, 0, kDissolveSeconds).SetEase(engine::Ease::OutBack).OnComplete([self] {
            if (auto* s = self.Get()) s->gameObject().SetActive(false);
        });
    }
    Staging::TweenMaterialFloat(sketch, "_Threshold", 0, 1, kDissolveSeconds).SetEase(engine::Ease::OutBack);
    WaitAndThenDo(kAnswerDelay, [this] {
        if (auto* s = Sprite(0)) s->gameObject().SetActive(false);
    });
}

void Level4IntroSketch::Reflect(engine::Reflector<Level4IntroSketch>& r) {
    r.Field("cameraDirector", &Level4IntroSketch::cameraDirector).Field("SketchSprites", &Level4IntroSketch::SketchSprites);
}

}  // namespace game
