/*
 * Places click ripples in the world and keeps a cursor object under the pointer. Both public
 * ripple calls hand their own template to RippleAt, which instantiates it, moves it to the
 * converted click point and starts its particles. LogicCursorRipple does its own conversion each
 * frame and does not need the manager.
 */
#include "game/presentation/MouseEffectManager.h"

#include "engine/reflect/Reflector.h"
#include "engine/content/SceneBuilder.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleComponent.h"

namespace game {

engine::Vec3 MouseEffectManager::ScreenPosToWorldPosAndResetZ(engine::Vec3 screenPos) const {
    engine::Camera* cam = engine::Camera::main();
    // Without a main camera the screen position is used as it stands, so (400, 300) becomes the
    // world point (400, 300, 0).
    engine::Vec3 w = cam ? cam->ScreenToWorldPoint(screenPos) : screenPos;
    w.z = 0;
    return w;
}

void MouseEffectManager::InstantiateCursorClickRippleAt(engine::Vec3 screenPos) { RippleAt(outwardClickRipple.Get(), screenPos); }

void MouseEffectManager::InstantiateMutedClickRippleAt(engine::Vec3 screenPos) { RippleAt(mutedClickRipple.Get(), screenPos); }

void MouseEffectManager::RippleAt(engine::ObjectTemplate* tpl, engine::Vec3 screenPos) {
    if (!tpl) return;
    engine::GameObject* ripple = engine::SceneBuilder::Instantiate(gameObject().world(), *tpl);
    if (!ripple) return;
    ripple->transform().position(ScreenPosToWorldPosAndResetZ(screenPos));
    ripple->transform().rotation(engine::Quat::Identity());
    // The search covers children, so the emitter may sit below the template's root; a ripple
    // without one is still placed.
    if (auto* ps = ripple->GetComponentInChildren<engine::ParticleEmitter>()) ps->Play();
}

void MouseEffectManager::Reflect(engine::Reflector<MouseEffectManager>& r) {
    r.Field("outwardClickRipple", &MouseEffectManager::outwardClickRipple)
        .Field("mutedClickRipple", &MouseEffectManager::mutedClickRipple)
        .Method("InstantiateCursorClickRippleAt", &MouseEffectManager::InstantiateCursorClickRippleAt);
}

void LogicCursorRipple::OnFrame() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    engine::Vec3 w = cam->ScreenToWorldPoint(engine::Input::mousePosition());
    w.z = 0;
    transform().position(w);
}

}  // namespace game
