/*
 * Switches worlds by running one reusable tween on the camera's fadeAmount, forwards to the crow
 * world and backwards to the cat world. OnFirstEnabled builds the tween paused, and
 * triggerTransition picks the direction from the world flags and the tween's state. Each direction
 * lowers the old world's flag at once and raises the new one only from the tween's end callback,
 * so the flags in SceneSelectionManager are both down during a run.
 */
#include "game/world/SceneSwitch.h"

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenSystem.h"
#include "game/camera/BlendCameraPixelate.h"
#include "game/world/SceneSelectionManager.h"

namespace game {

void SceneSwitch::OnFirstEnabled() {
    engine::Camera* main = engine::Camera::main();
    blendCameraPixelate = main ? main->GetComponent<BlendCameraPixelate>() : nullptr;
    auto* bcp = blendCameraPixelate.Get();
    // Without a main camera carrying BlendCameraPixelate the tween is never created, and
    // triggerTransition then stops at its IsValid test.
    if (!bcp) return;
    engine::Ref<BlendCameraPixelate> target(bcp);
    // The getter and setter go through a Ref, so a tick after the camera component is gone reads 0
    // and writes nothing.
    transitionTween = engine::Tweens::Float(
                          *bcp, [target] { return target ? target->fadeAmount : 0.f; },
                          [target](float v) {
                              if (auto* t = target.Get()) t->fadeAmount = v;
                          },
                          0, transitionSpeed)
                          .SetEase(engine::Ease::OutCirc)
                          .SetId("tran")
                          .SetAutoKill(false);
    transitionTween.Pause();
}

void SceneSwitch::OnFrame() {
    if (engine::Input::GetKeyUp(engine::Key::Space)) {
        engine::Log::Info("scene transition!");
        triggerTransition();
    }
}

void SceneSwitch::triggerTransition() {
    auto* ssm = SceneSelectionManager::instance.Get();
    if (!ssm || !transitionTween.IsValid()) return;
    // During a run both flags are down, so the tween's direction decides. A press while it plays
    // forward to crow fails this test, meets IsPlaying below and turns back to cat; a press while
    // it runs backwards passes here and heads for crow again.
    if (ssm->catSceneActive || transitionTween.IsBackwards()) {
        engine::Log::Info("scene transition to crow!");
        triggerTransitionMusicCatToCrow();
    } else if (ssm->crowSceneActive || transitionTween.IsPlaying()) {
        engine::Log::Info("scene transition to cat!");
        triggerTransitionMusicCrowToCat();
    }
}

void SceneSwitch::triggerTransitionMusicCatToCrow() {
    auto* ssm = SceneSelectionManager::instance.Get();
    if (!ssm) return;
    // Lowering the flag first makes SceneSelectionManager's casts fail until the callback raises
    // the new world's flag.
    ssm->catSceneActive = false;
    engine::Log::Info("scene transition cat to crow started play!");
    engine::Ref<SceneSelectionManager> dispatcher(ssm);
    // The ease and callback are set again on each call because both directions share the tween. If
    // the run is reversed before its end, OnComplete does not fire and the crow flag stays down.
    transitionTween.SetEase(engine::Ease::InCirc).OnComplete([dispatcher] {
        engine::Log::Info("---- transition play complete!");
        if (auto* d = dispatcher.Get()) d->transitionCatToCrow();
    });
    transitionTween.PlayForward();
}

void SceneSwitch::triggerTransitionMusicCrowToCat() {
    auto* ssm = SceneSelectionManager::instance.Get();
    if (!ssm) return;
    ssm->crowSceneActive = false;
    engine::Log::Info("scene transition crow to cat started backwards!");
    engine::Ref<SceneSelectionManager> dispatcher(ssm);
    // A backwards run ends at the tween's start, which is reported by OnRewind rather than
    // OnComplete.
    transitionTween.SetEase(engine::Ease::InExpo).OnRewind([dispatcher] {
        engine::Log::Info("---- transition rewind complete!");
        if (auto* d = dispatcher.Get()) d->transitionCrowToCat();
    });
    transitionTween.PlayBackwards();
}

void SceneSwitch::Reflect(engine::Reflector<SceneSwitch>& r) {
    r.Field("transitionSpeed", &SceneSwitch::transitionSpeed)
        .Method("triggerTransition", &SceneSwitch::triggerTransition)
        .Method("triggerTransitionMusicCatToCrow", &SceneSwitch::triggerTransitionMusicCatToCrow)
        .Method("triggerTransitionMusicCrowToCat", &SceneSwitch::triggerTransitionMusicCrowToCat);
}

}  // namespace game
