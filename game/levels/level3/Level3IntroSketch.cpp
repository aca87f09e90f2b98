#include "game/levels/level3/Level3IntroSketch.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/Material.h"
#include "engine/tween/Ease.h"
#include "game/levels/kit/Staging.h"

namespace game {

void Level3IntroSketch::OnStarted() {
    WaitAndThenDo(kAnswerDelay, [] { Staging::AllowInteraction(true); });
}

void Level3IntroSketch::OnMouseClickObject(engine::RaycastHit2D) {
    // Once is all: a second click on the still-fading sketch, after the zoom-out has given the
    // clicks back, would start the intro again and bring the sketch back. Without its collider
    // the sketch also stops catching the clicks meant for the courtyard beneath it.
    if (clicked) return;
    clicked = true;
    if (auto* c = GetComponent<engine::Collider2D>()) c->enabled(false);

    Staging::AllowInteraction(false);
    if (auto* director = Level3CameraDirectorInstance.Get()) director->ZoomOutFromIntroToFullScreen(&Staging::EndDirection);
    engine::SpriteRenderer* sketch = Sprite(0);
    if (auto* m = sketch ? sketch->material() : nullptr) m->SetFloat("_GrayScale", 30);

    engine::Ref<engine::GameObject> self(&gameObject());
    if (auto fade = Staging::FadeSpriteAlpha(Sprite(1), 1, 0, kFadeSeconds))
        fade.SetEase(engine::Ease::OutBack).OnComplete([self] {
            if (auto* go = self.Get()) go->SetActive(false);
        });
    if (auto fade = Staging::FadeSpriteAlpha(Sprite(2), 1, 0, kFadeSeconds)) fade.SetEase(engine::Ease::OutBack);
    if (auto dissolve = Staging::TweenMaterialFloat(sketch, "_Threshold", 0, 1, kFadeSeconds)) dissolve.SetEase(engine::Ease::OutBack);
}

void Level3IntroSketch::Reflect(engine::Reflector<Level3IntroSketch>& r) {
    r.Field("Level3CameraDirectorInstance", &Level3IntroSketch::Level3CameraDirectorInstance)
        .Field("SketchSprites", &Level3IntroSketch::SketchSprites)
        .Field("clicked", &Level3IntroSketch::clicked);
}

}  // namespace game
