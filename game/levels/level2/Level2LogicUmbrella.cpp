/*
 * Opens the umbrella once and keeps that fact in a static flag, which Level2LogicCandle reads
 * without needing a reference to this component.
 */
#include "game/levels/level2/Level2LogicUmbrella.h"

#include "engine/reflect/Reflector.h"
#include "game/levels/level2/Level2SFXFunctions.h"

namespace game {

void Level2LogicUmbrella::OnMouseClickObject(engine::RaycastHit2D) {
    if (UmbrellaIsopen) return;
    // Set even without an animator, so the candles do not depend on the animation.
    UmbrellaIsopen = true;
    if (auto* a = UmbrellaAnimator.Get()) a->SetTrigger("Open");
    Level2SFXFunctions::PlaySound(&Level2SFXFunctions::PlayUmbrella);
}

void Level2LogicUmbrella::Reflect(engine::Reflector<Level2LogicUmbrella>& r) {
    r.Field("UmbrellaAnimator", &Level2LogicUmbrella::UmbrellaAnimator);
}

}  // namespace game
