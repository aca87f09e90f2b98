/*
 * Carries out staging steps by looking up the component or scene instance concerned and acting on
 * it if it is there. Nothing is stored between calls; the state lives in the objects reached. The
 * sprite effects rest on two tweens, one for a sprite's alpha and one for a material's float,
 * whose callbacks look their target up again at each step. World, camera and interaction steps are
 * handed on to the scene's shared instances.
 */
#include "game/levels/kit/Staging.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Screen.h"
#include "engine/tween/TweenSystem.h"
#include "game/camera/CameraPan.h"
#include "game/camera/TrackTargets.h"
#include "game/core/GameSettings.h"
#include "game/inventory/CarriedItemProtocol.h"
#include "game/world/EndOfLevelEvent.h"
#include "game/world/SceneSelectionManager.h"
#include "game/world/SceneSwitchPostEffect.h"

namespace game {

engine::AnimatorComponent* Staging::AnimatorOf(engine::GameObject* go) {
    return go ? go->GetComponent<engine::AnimatorComponent>() : nullptr;
}

void Staging::SetTrigger(engine::GameObject* go, std::string_view trigger) {
    if (auto* a = AnimatorOf(go)) a->SetTrigger(trigger);
}

void Staging::SetBool(engine::GameObject* go, std::string_view name, bool value) {
    if (auto* a = AnimatorOf(go)) a->SetBool(name, value);
}

float Staging::FirstClipLength(engine::GameObject* go) {
    auto* a = AnimatorOf(go);
    // Index 0 is fixed, so the result does not depend on the state being played, unlike
    // CurrentStateLength, which reads whichever state is current at the time of the call.
    return a ? a->ClipLength(0) : 0;
}

float Staging::CurrentStateLength(const engine::AnimatorComponent* animator) {
    return animator ? animator->GetCurrentAnimatorStateInfo(0).length : 0;
}

void Staging::SetTrigger(const engine::Ref<engine::AnimatorComponent>& animator, std::string_view trigger) {
    if (auto* a = animator.Get()) a->SetTrigger(trigger);
}

void Staging::SetBool(const engine::Ref<engine::AnimatorComponent>& animator, std::string_view name, bool value) {
    if (auto* a = animator.Get()) a->SetBool(name, value);
}

float Staging::FirstClipLength(const engine::Ref<engine::AnimatorComponent>& animator) {
    auto* a = animator.Get();
    return a ? a->ClipLength(0) : 0;
}

float Staging::PlayHeldAnimator(engine::AnimatorComponent* animator) {
    if (!animator) return 0;
    animator->enabled(true);
    return animator->ClipLength(0);
}

engine::Tween Staging::FadeSpriteAlpha(engine::GameObject* go, float to, float seconds) {
    // A null object or one without a sprite becomes a null sprite here, which the overload below
    // answers with an invalid tween.
    return FadeSpriteAlpha(go ? go->GetComponent<engine::SpriteRenderer>() : nullptr, to, seconds);
}

engine::Tween Staging::FadeSpriteAlpha(engine::SpriteRenderer* sprite, float to, float seconds) {
    if (!sprite) return {};
    engine::Ref<engine::SpriteRenderer> ref(sprite);
    return engine::Tweens::Float(
        *sprite, [ref] { return ref.Get() ? ref->color().a : 0.f; },
        [ref](float a) {
            if (auto* s = ref.Get()) {
                // The colour is read afresh at each step and only its alpha replaced, so a change
                // of rgb made during the fade is kept.
                engine::Color c = s->color();
                c.a = a;
                s->color(c);
            }
        },
        to, seconds);
}

engine::Tween Staging::FadeSpriteAlpha(engine::SpriteRenderer* sprite, float from, float to, float seconds) {
    if (!sprite) return {};
    engine::Color c = sprite->color();
    c.a = from;
    // Written at once, not at the tween's first step, because the tween takes its start from the
    // sprite's current alpha. With from 1 and to 0, a sprite at 0.3 jumps to 1 before this returns
    // and then fades to 0.
    sprite->color(c);
    return FadeSpriteAlpha(sprite, to, seconds);
}

engine::Tween Staging::TweenMaterialFloat(engine::SpriteRenderer* sprite, std::string property, float from, float to,
                                          float seconds) {
    if (!sprite) return {};
    engine::Ref<engine::SpriteRenderer> ref(sprite);
    // The material is asked for on every step: the renderer may have been given another one since.
    auto material = [ref]() -> engine::Material* { return ref.Get() ? ref->material() : nullptr; };
    // Sets the start value immediately, which the tween's getter then reads back. A sprite without
    // a material still gets a tween that reads 0 and writes nothing, so a caller can wait for its
    // end.
    if (auto* m = material()) m->SetFloat(property, from);
    return engine::Tweens::Float(
        *sprite, [material, property] { auto* m = material(); return m ? m->GetFloat(property) : 0.f; },
        [material, property](float v) {
            if (auto* m = material()) m->SetFloat(property, v);
        },
        to, seconds);
}

engine::Tween Staging::DissolveSketch(engine::SpriteRenderer* dissolve, engine::SpriteRenderer* fade, float seconds) {
    if (auto* m = dissolve ? dissolve->material() : nullptr) m->SetFloat("_GrayScale", 30);
    engine::Tween alpha = FadeSpriteAlpha(fade, 1, 0, seconds);
    // FadeSpriteAlpha gives an invalid tween for a null sprite, so the ease is set only on a valid
    // one.
    if (alpha) alpha.SetEase(engine::Ease::OutBack);
    engine::Tween threshold = TweenMaterialFloat(dissolve, "_Threshold", 0, 1, seconds);
    // Both tweens are already under way here; the choice only decides which one the caller can
    // wait on. With just a fade sprite the threshold tween is invalid and the alpha tween is
    // returned, and with neither sprite that one is invalid too.
    if (!threshold) return alpha;
    return threshold.SetEase(engine::Ease::OutBack);
}

void Staging::SetMaskInteraction(engine::GameObject* go, engine::SpriteMaskInteraction interaction) {
    if (auto* sprite = go ? go->GetComponent<engine::SpriteRenderer>() : nullptr) sprite->maskInteraction(interaction);
}

void Staging::FrameWithMainCamera(engine::GameObject* frame, float seconds, std::function<void()> done) {
    auto* cam = engine::Camera::main();
    auto* framing = cam ? cam->gameObject().GetComponent<TrackTargets>() : nullptr;
    if (!framing || !frame) {
        // Here done runs before this function returns, so whatever it uses must be ready before
        // the call. An empty done is allowed.
        if (done) done();
        return;
    }
    framing->lockCameraToFrame(frame, seconds, std::move(done));
}

void Staging::StartDirection() {
    if (auto* pan = CameraPan::instance.Get()) pan->CameraDirectionStarted();
}

void Staging::EndDirection() {
    if (auto* pan = CameraPan::instance.Get()) pan->CameraDirectionEnded();
}

void Staging::AllowInteraction(bool allowed) {
    // The pointer changes even in a scene without a SceneSelectionManager; only the gate is then
    // skipped.
    engine::Cursor::visible(allowed);
    if (auto* ssm = SceneSelectionManager::instance.Get()) ssm->PlayerInteractionAllowed(allowed);
}

void Staging::StartLevelIn(SceneLayerNames world) {
    if (auto* ssm = SceneSelectionManager::instance.Get()) {
        // Both flags come from the one argument, so they cannot both be true: CAT gives true and
        // false, CROW gives false and true. They are set before the switch driver is reset and the
        // camera taken, so both steps run with the new world already active.
        ssm->catSceneActive = world == SceneLayerNames::CAT;
        ssm->crowSceneActive = world == SceneLayerNames::CROW;
    }
    if (auto* sw = SceneSwitchPostEffect::Instance.Get()) sw->InitialSceneSwitch();
    StartDirection();
}

void Staging::SwitchWorlds() {
    if (auto* sw = SceneSwitchPostEffect::Instance.Get()) sw->TriggerTransition();
}

void Staging::SwitchTo(SceneLayerNames world) {
    if (auto* sw = SceneSwitchPostEffect::Instance.Get()) sw->TransitionTo(world);
}

void Staging::SaveProgress() {
    if (auto* settings = GameSettings::Instance()) {
        // The name is that of the scene active at this moment, and it must be set before
        // SaveToJson for the file to contain it.
        settings->lastSolvedLevelName = engine::Engine::Get().scenes().activeSceneName();
        settings->SaveToJson();
    }
}

void Staging::EndLevel(EndOfLevelEvent* levelEnd) {
    // Saving comes first because the event leads on to the next scene, after which the active
    // scene's name would no longer be the solved level's. Progress is saved even when levelEnd is
    // null.
    SaveProgress();
    if (levelEnd) levelEnd->RaiseEvent();
}

engine::GameObject* Staging::CarriedItem() {
    auto* inv = CarriedItemProtocol::Inventory();
    // The full flag decides: an object still referenced by a slot that is not full is not
    // returned. A full slot whose object has been destroyed gives null as well.
    return inv && inv->inventoryIsFull ? inv->inventoryObject.Get() : nullptr;
}

}  // namespace game
