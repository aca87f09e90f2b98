#include "game/levels/kit/IntroSketch.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/Material.h"
#include "engine/tween/Ease.h"
#include "game/levels/kit/Staging.h"
#include "game/world/SceneSelectionManager.h"

namespace game {

void IntroSketch::OnStarted() {
    WaitAndThenDo(kAnswerDelay, [this] {
        if (clicked) return;  // the intro has the gate now
        if (answersAlone_)
            if (auto* ssm = SceneSelectionManager::instance.Get()) ssm->AnswerOnly(&gameObject());
        Staging::AllowInteraction(true);
    });
}

void IntroSketch::OnMouseClickObject(engine::RaycastHit2D) {
    // Once is all: a second click on the still-fading sketch, after the zoom-out has given the
    // clicks back, would start the intro again; and the fading sketch would catch the clicks
    // meant for the room beneath it.
    if (clicked) return;
    clicked = true;
    for (auto* collider : gameObject().GetComponents<engine::Collider2D>()) collider->enabled(false);
    Staging::AllowInteraction(false);
    if (answersAlone_)
        if (auto* ssm = SceneSelectionManager::instance.Get()) ssm->AnswerOnly(nullptr);
    StartIntro();
}

engine::Tween IntroSketch::Dissolve(float seconds) {
    engine::SpriteRenderer* sketch = Sprite(0);
    if (auto* m = sketch ? sketch->material() : nullptr) m->SetFloat("_GrayScale", 30);
    if (auto dissolve = Staging::TweenMaterialFloat(sketch, "_Threshold", 0, 1, seconds)) dissolve.SetEase(engine::Ease::OutBack);
    engine::Tween first;
    for (std::size_t i = 1; i < SketchSprites.size(); ++i) {
        auto fade = Staging::FadeSpriteAlpha(Sprite(i), 1, 0, seconds);
        if (!fade) continue;
        fade.SetEase(engine::Ease::OutBack);
        if (!first) first = fade;
    }
    return first;
}

void IntroSketch::DissolveAway(float seconds, std::function<void()> then) {
    auto gone = Staging::Guarded(this, [this, then = std::move(then)] {
        gameObject().SetActive(false);
        if (then) then();
    });
    if (auto fade = Dissolve(seconds))
        fade.OnComplete(std::move(gone));
    else
        WaitAndThenDo(seconds, std::move(gone));
}

void IntroSketch::Reflect(engine::Reflector<IntroSketch>& r) {
    r.Field("SketchSprites", &IntroSketch::SketchSprites).Field("clicked", &IntroSketch::clicked);
}

}  // namespace game
