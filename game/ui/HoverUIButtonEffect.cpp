/*
 * Drives the button's scale with tweens on its own object, each handler killing the running one
 * before starting its own so that two never fight over the scale. The resting scale is taken to be
 * 1, whatever the button was authored with.
 */
#include "game/ui/HoverUIButtonEffect.h"

#include "engine/object/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "game/audio/MainMenuSfxManager.h"

namespace game {

// Returns to scale 1 so that quick repeated events do not build on a half-finished tween.
void HoverUIButtonEffect::Restart() {
    engine::Tweens::Kill(gameObject());
    transform().localScale({1, 1, 1});
}

void HoverUIButtonEffect::OnPointerEnter(engine::ui::PointerEventData&) {
    if (auto* sfx = MainMenuSfxManager::Instance.Get()) sfx->PlayMouseHoverUiElement();
    Restart();
    engine::Tweens::PunchScale(gameObject(), {scale, scale, scale}, duration, vibrate, elasticity);
}

void HoverUIButtonEffect::OnPointerDown(engine::ui::PointerEventData&) {
    if (auto* sfx = MainMenuSfxManager::Instance.Get()) sfx->PlayMouseClickUiElement();
    Restart();
    // With the default scale of 0.15 the button shrinks to 0.85.
    const float s = 1 - scale;
    engine::Tweens::Scale(gameObject(), {s, s, s}, duration);
}

void HoverUIButtonEffect::OnPointerUp(engine::ui::PointerEventData&) {
    engine::Tweens::Kill(gameObject());
    engine::Tweens::Scale(gameObject(), {1, 1, 1}, duration);
}

void HoverUIButtonEffect::Reflect(engine::Reflector<HoverUIButtonEffect>& r) {
    r.Field("scale", &HoverUIButtonEffect::scale)
        .Field("duration", &HoverUIButtonEffect::duration)
        .Field("vibrate", &HoverUIButtonEffect::vibrate)
        .Field("elasticity", &HoverUIButtonEffect::elasticity);
}

}  // namespace game
