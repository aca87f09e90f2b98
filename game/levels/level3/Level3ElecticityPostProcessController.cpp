/*
 * Eases the weight of a post-process volume and follows the world-switch channels while the
 * component is enabled. The listeners are added on enable and removed on disable, so switching it
 * off and on again doesn't stack them.
 */
#include "game/levels/level3/Level3ElecticityPostProcessController.h"

#include "engine/tween/Ease.h"
#include "engine/tween/TweenSystem.h"

namespace game {

void Level3ElecticityPostProcessController::OnEnabled() {
    if (auto* e = sceneSwitchToCat.Get()) e->AddListener(this, &Level3ElecticityPostProcessController::SwitchToCat);
    if (auto* e = sceneSwitchToCrow.Get()) e->AddListener(this, &Level3ElecticityPostProcessController::SwitchToCrow);
}

void Level3ElecticityPostProcessController::OnDisabled() {
    if (auto* e = sceneSwitchToCat.Get()) e->RemoveListener(this, &Level3ElecticityPostProcessController::SwitchToCat);
    if (auto* e = sceneSwitchToCrow.Get()) e->RemoveListener(this, &Level3ElecticityPostProcessController::SwitchToCrow);
}

void Level3ElecticityPostProcessController::TransitionElecticityEffect(float StartValue, float EndValue) {
    auto* volume = ElecticityPostProcess.Get();
    if (!volume) return;
    // Written before the tween is made because the getter below reads the live weight: with 1 and
    // 0 the weight jumps to 1, then eases down to 0.
    volume->weight(StartValue);
    engine::Ref<engine::PostProcessVolume> ref(volume);
    // TransitionSpeed is passed as the tween's duration in seconds, so a larger value makes the
    // change slower.
    engine::Tweens::Float(
        *volume, [ref] { return ref.Get() ? ref->weight() : 0.f; },
        [ref](float w) {
            // The volume may be destroyed before the tween ends; the Ref then gives null and
            // nothing is written.
            if (auto* v = ref.Get()) v->weight(w);
        },
        EndValue, TransitionSpeed)
        .SetEase(engine::Ease::OutCirc);
}

void Level3ElecticityPostProcessController::Reflect(engine::Reflector<Level3ElecticityPostProcessController>& r) {
    using C = Level3ElecticityPostProcessController;
    r.Field("ElecticityPostProcess", &C::ElecticityPostProcess)
        .Field("TransitionSpeed", &C::TransitionSpeed)
        .Field("sceneSwitchToCat", &C::sceneSwitchToCat)
        .Field("sceneSwitchToCrow", &C::sceneSwitchToCrow)
        .Method("SwitchToCat", &C::SwitchToCat)
        .Method("SwitchToCrow", &C::SwitchToCrow);
}

}  // namespace game
