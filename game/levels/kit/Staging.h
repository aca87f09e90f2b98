#pragma once
// The level kit: the small staging steps every level's components repeat, so that a new level
// writes only its own story. Each step skips what is unset or destroyed (an unset emitter, an
// object without a state machine or sprite, a scene without a dispatcher, pan or switch driver)
// instead of failing, so a level's pieces can be tested without the whole rig.
//   - sound, animation: Play, Stop, SetTrigger, SetBool, FirstClipLength, CurrentStateLength, PlayHeldAnimator
//   - sprites: FadeSpriteAlpha, TweenMaterialFloat, DissolveSketch, SetMaskInteraction; camera: FrameWithMainCamera
//   - control: StartDirection, EndDirection, AllowInteraction, StartLevelIn, SwitchWorlds, SwitchTo
//   - the end: SaveProgress, EndLevel; lookups: Find<T>, CarriedItem; deferred calls: Guarded
// The other shared pieces of a level live with their subsystem: CarriedItemActions and
// CarriedItemProtocol (game/inventory), SFXFunctions (game/audio), WorldSwitchTrigger and
// ExtendedBehavior (game/world), CameraDirector (game/camera). See README.md, "Writing a level".

#include "engine/anim/AnimatorComponent.h"
#include "engine/audio/AudioEmitter.h"
#include "engine/object/World.h"
#include "engine/render/SpriteBatcher.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Tween.h"
#include "game/world/SceneLayerNames.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class SpriteRenderer;
}

namespace game {

class EndOfLevelEvent;

struct Staging {
    static void Play(const engine::Ref<engine::AudioEmitter>& emitter) {
        if (auto* e = emitter.Get()) e->Play();
    }
    static void Stop(const engine::Ref<engine::AudioEmitter>& emitter) {
        if (auto* e = emitter.Get()) e->Stop();
    }

    /// `go`'s own state machine, or null.
    static engine::AnimatorComponent* AnimatorOf(engine::GameObject* go);
    /// Sets `trigger` on `go`'s state machine; nothing when it has none.
    static void SetTrigger(engine::GameObject* go, std::string_view trigger);
    /// Sets the boolean `name` on `go`'s state machine; nothing when it has none.
    static void SetBool(engine::GameObject* go, std::string_view name, bool value);
    /// Seconds of the first clip of `go`'s state machine (0 without one): the usual wait after a trigger.
    static float FirstClipLength(engine::GameObject* go);
    /// Seconds of the state current on layer 0 of `animator` now (0 without one).
    static float CurrentStateLength(const engine::AnimatorComponent* animator);
    /// Enables `animator`, a state machine held off until its default state (a vanishing, say)
    /// is to play, and returns the seconds of its first clip, the usual wait (0 without one).
    static float PlayHeldAnimator(engine::AnimatorComponent* animator);
    /// SetTrigger, SetBool and FirstClipLength for a state machine named directly (a field of the
    /// component); nothing (0) when it is unset or gone.
    static void SetTrigger(const engine::Ref<engine::AnimatorComponent>& animator, std::string_view trigger);
    static void SetBool(const engine::Ref<engine::AnimatorComponent>& animator, std::string_view name, bool value);
    static float FirstClipLength(const engine::Ref<engine::AnimatorComponent>& animator);

    /// Tweens the alpha of `go`'s own sprite to `to` over `seconds`, keeping its rgb; an invalid
    /// tween without a sprite. The tween dies with the sprite.
    static engine::Tween FadeSpriteAlpha(engine::GameObject* go, float to, float seconds);
    static engine::Tween FadeSpriteAlpha(engine::SpriteRenderer* sprite, float to, float seconds);
    /// The same, setting the alpha to `from` first.
    static engine::Tween FadeSpriteAlpha(engine::SpriteRenderer* sprite, float from, float to, float seconds);
    /// Tweens the float `property` of `sprite`'s own material from `from` to `to` over `seconds`
    /// ("_Threshold" of a dissolve); an invalid tween without a sprite.
    static engine::Tween TweenMaterialFloat(engine::SpriteRenderer* sprite, std::string property, float from, float to,
                                            float seconds);

    /// An opening sketch's dissolve: "_GrayScale" 30 on `dissolve`'s material, then its "_Threshold"
    /// 0 -> 1 and `fade`'s alpha 1 -> 0, both over `seconds` with back ease-out, so they end together.
    /// Returns the threshold tween (the fade without a dissolve sprite; invalid without either).
    static engine::Tween DissolveSketch(engine::SpriteRenderer* dissolve, engine::SpriteRenderer* fade, float seconds);
    /// The mask interaction of `go`'s own sprite (an item seen through its container's mask);
    /// nothing without one.
    static void SetMaskInteraction(engine::GameObject* go, engine::SpriteMaskInteraction interaction);

    /// Frames `frame` with the main camera's target framing over `seconds`, then calls `done`;
    /// without a framing component or a frame `done` runs at once.
    static void FrameWithMainCamera(engine::GameObject* frame, float seconds, std::function<void()> done);

    /// CameraPan::CameraDirectionStarted: pointer hidden, clicks refused, camera to the rig.
    static void StartDirection();
    /// CameraPan::CameraDirectionEnded: everything back to the player.
    static void EndDirection();
    /// Shows (hides) the pointer and opens (closes) the dispatcher's interaction gate, as an
    /// intro sketch does before and after its wait.
    static void AllowInteraction(bool allowed);
    /// A level intro's opening: `world` (CAT or CROW) active, the switch driver reset, the
    /// camera taken (StartDirection) until the intro's first move gives it back.
    static void StartLevelIn(SceneLayerNames world);
    /// Starts a switch to the other world (SceneSwitchPostEffect::TriggerTransition); a switch
    /// under way ignores it.
    static void SwitchWorlds();
    /// A scripted switch: ends in `world` (CAT or CROW) even when the player switched in the
    /// meantime (SceneSwitchPostEffect::TransitionTo); nothing when that world is already shown.
    static void SwitchTo(SceneLayerNames world);

    /// Writes the active scene's name as the player's progress and saves the settings file.
    static void SaveProgress();
    /// SaveProgress, then raises `levelEnd` (the loader goes on to the next scene).
    static void EndLevel(EndOfLevelEvent* levelEnd);

    /// The first component of type T in the loaded scene, on an active object unless
    /// `includeInactive` (the fields "looked up by type when the component starts").
    template <class T>
    static T* Find(bool includeInactive = false) {
        return engine::Engine::Get().world().FindObjectOfType<T>(includeInactive);
    }
    /// The scene inventory's carried item, or null when nothing is carried.
    static engine::GameObject* CarriedItem();

    /// `action` for a call made later by someone else (a camera move's completion, a tween's):
    /// it runs only while `owner` lives, so it may use `owner` freely.
    template <class C, class F>
    static std::function<void()> Guarded(C* owner, F action) {
        return [ref = engine::Ref<C>(owner), action = std::move(action)]() mutable {
            if (ref) action();
        };
    }
};

}  // namespace game
