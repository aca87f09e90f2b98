#pragma once
// Small staging steps that level 1's objects share: playing an optional emitter, setting a
// trigger on an object's state machine, fading an object's sprite and framing an object with
// the main camera's target framing. Unset or destroyed references are skipped.

#include "engine/anim/AnimatorComponent.h"
#include "engine/audio/AudioEmitter.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <string_view>

namespace game {

struct Level1Staging {
    static void Play(const engine::Ref<engine::AudioEmitter>& emitter) {
        if (auto* e = emitter.Get()) e->Play();
    }
    static engine::AnimatorComponent* AnimatorOf(engine::GameObject* go);
    /// Sets `trigger` on `go`'s state machine; nothing when it has none.
    static void SetTrigger(engine::GameObject* go, std::string_view trigger);
    /// Seconds of the first clip of `go`'s state machine (0 without one).
    static float FirstClipLength(engine::GameObject* go);
    /// Tweens the alpha of `go`'s own sprite to `to` over `seconds`; an invalid tween without a sprite.
    static engine::Tween FadeSpriteAlpha(engine::GameObject* go, float to, float seconds);
    /// Frames `frame` with the main camera's target framing over `seconds`, then calls `done`;
    /// without a framing component `done` runs at once.
    static void FrameWithMainCamera(engine::GameObject* frame, float seconds, std::function<void()> done);
};

}  // namespace game
