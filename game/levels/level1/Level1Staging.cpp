/*
 * Implements the shared staging steps so that a missing object or component never stops the
 * caller: triggers are skipped, lengths read 0, and a framing that cannot run still calls its
 * completion. Also holds the lookup that finds the camera director and keeps it in a handle.
 */
#include "game/levels/level1/Level1Staging.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenSystem.h"
#include "game/camera/TrackTargets.h"
#include "game/levels/level1/ILevel1CameraDirector.h"

namespace game {

ILevel1CameraDirector* ILevel1CameraDirector::Find() {
    if (auto* d = found_.Get()) return d;
    found_ = engine::Engine::Get().world().FindObjectOfType<ILevel1CameraDirector>(true);
    return found_.Get();
}

engine::AnimatorComponent* Level1Staging::AnimatorOf(engine::GameObject* go) {
    return go ? go->GetComponent<engine::AnimatorComponent>() : nullptr;
}

void Level1Staging::SetTrigger(engine::GameObject* go, std::string_view trigger) {
    if (auto* a = AnimatorOf(go)) a->SetTrigger(trigger);
}

// A caller that waits for this length goes on without delay when there is no state machine.
float Level1Staging::FirstClipLength(engine::GameObject* go) {
    auto* a = AnimatorOf(go);
    return a ? a->ClipLength(0) : 0;
}

engine::Tween Level1Staging::FadeSpriteAlpha(engine::GameObject* go, float to, float seconds) {
    auto* sprite = go ? go->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!sprite) return {};
    // The tween's callbacks run over later frames, so they hold a handle and check it each time; a
    // raw pointer could dangle once the sprite is destroyed.
    engine::Ref<engine::SpriteRenderer> ref(sprite);
    return engine::Tweens::Float(
        *sprite, [ref] { return ref.Get() ? ref->color().a : 0.f; },
        [ref](float a) {
            if (auto* s = ref.Get()) {
                // Reads the current colour back and changes only alpha, so tints set during the
                // fade survive.
                engine::Color c = s->color();
                c.a = a;
                s->color(c);
            }
        },
        to, seconds);
}

void Level1Staging::FrameWithMainCamera(engine::GameObject* frame, float seconds, std::function<void()> done) {
    auto* cam = engine::Camera::main();
    auto* framing = cam ? cam->gameObject().GetComponent<TrackTargets>() : nullptr;
    if (!framing || !frame) {
        if (done) done();
        return;
    }
    framing->lockCameraToFrame(frame, seconds, std::move(done));
}

}  // namespace game
