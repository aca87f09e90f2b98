/*
 * Switches worlds by tweening the dissolve's slice amount and flipping the world flags when the
 * tween completes. InitialSceneSwitch must bind the effect first; after that both Space and
 * TransitionTo go through TriggerTransition, which picks the direction from
 * SceneSelectionManager's flags and starts TransitionEffect. _transitionIsActive admits one run at
 * a time, and pendingWorld_ remembers one scripted request that the current run would not satisfy.
 * The completion callback ties these together: it flips the flags, goes idle and then serves the
 * pending request.
 */
#include "game/world/SceneSwitchPostEffect.h"

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/tween/TweenSystem.h"
#include "game/world/SceneSelectionManager.h"

#include <utility>

namespace game {

void SceneSwitchPostEffect::OnFrame() {
    if (engine::Input::GetKeyUp(engine::Key::Space)) {
        engine::Log::Info("scene transition!");
        TriggerTransition();
    }
}

void SceneSwitchPostEffect::InitialSceneSwitch() {
    auto* go = postProcessVolume.Get();
    _postProcess = go ? go->GetComponent<engine::PostProcessVolume>() : nullptr;
    // dissolveEffect is built on a pointer to settings inside the volume's profile, so it must not
    // be used once the volume is gone; that is why later code tests _postProcess before touching
    // it.
    if (auto* volume = _postProcess.Get())
        dissolveEffect = DissolveOriginal(&volume->profile().GetSettings(DissolveOriginal::kEffect));
    _transitionIsActive = false;
}

void SceneSwitchPostEffect::TriggerTransition() {
    if (_transitionIsActive) return;
    // Before the intro has found the effect (or in a level without one) there is nothing to dissolve.
    if (!dissolveEffect.bound() || !_postProcess) return;
    auto* ssm = SceneSelectionManager::instance.Get();
    if (!ssm) return;
    engine::Ref<SceneSelectionManager> dispatcher(ssm);
    if (ssm->catSceneActive) {
        // Set before the event is raised, so a listener that calls TriggerTransition in response
        // is ignored instead of starting a second run.
        _transitionIsActive = true;
        if (auto* e = sceneSwitchToCrow.Get()) e->RaiseEvent();
        TransitionEffect(0, 1, [dispatcher] {
            if (auto* d = dispatcher.Get()) d->transitionCatToCrow();
        });
    } else if (ssm->crowSceneActive) {
        _transitionIsActive = true;
        if (auto* e = sceneSwitchToCat.Get()) e->RaiseEvent();
        // The way back mirrors the first branch, taking the slice amount from 1 to 0.
        TransitionEffect(1, 0, [dispatcher] {
            if (auto* d = dispatcher.Get()) d->transitionCrowToCat();
        });
    }
}

void SceneSwitchPostEffect::TransitionTo(SceneLayerNames world) {
    auto* ssm = SceneSelectionManager::instance.Get();
    if (!ssm || (!ssm->catSceneActive && !ssm->crowSceneActive)) return;
    // Only the two worlds are valid destinations; DEFAULT in particular is reserved to mean that
    // nothing is pending.
    if (world != SceneLayerNames::CAT && world != SceneLayerNames::CROW) return;
    // The old world's flag stays up until a switch ends, so a running switch ends in the other one.
    SceneLayerNames shown = ssm->catSceneActive ? SceneLayerNames::CAT : SceneLayerNames::CROW;
    SceneLayerNames other = shown == SceneLayerNames::CAT ? SceneLayerNames::CROW : SceneLayerNames::CAT;
    // With the cat flag up and a switch running, shown is CAT and destination is CROW; when idle,
    // destination is simply CAT.
    SceneLayerNames destination = _transitionIsActive ? other : shown;
    if (destination == world) {
        // The newest request wins. If CAT was put on hold during a run to crow and CROW is asked
        // for next, the held request is dropped and the run simply ends in crow.
        pendingWorld_ = SceneLayerNames::DEFAULT;
        return;
    }
    if (_transitionIsActive) {
        pendingWorld_ = world;
        return;
    }
    // Here the driver is idle and the other world is wanted, so a plain toggle lands in the right
    // one.
    TriggerTransition();
}

void SceneSwitchPostEffect::TransitionEffect(float startValue, float endValue, std::function<void()> onCompleteAction) {
    // The start value is applied at once, so the tween's getter begins from it whatever the effect
    // showed before.
    dissolveEffect._SliceAmount(startValue);
    engine::Ref<SceneSwitchPostEffect> self(this);
    engine::Tweens::Float(
        // The settings live in the volume's profile: touched only while the volume does.
        *this, [self] { auto* s = self.Get(); return s && s->_postProcess ? s->dissolveEffect._SliceAmount() : 0.f; },
        [self](float v) {
            if (auto* s = self.Get())
                if (s->_postProcess) s->dissolveEffect._SliceAmount(v);
        },
        endValue, transitionSpeed)
        .SetEase(engine::Ease::OutCirc)
        .OnComplete([self, onCompleteAction = std::move(onCompleteAction)] {
            // The order is needed: the action flips the world flags, then the run is marked as
            // over, and only then may TransitionTo read both. Were the run still marked active,
            // the pending request would be judged against the wrong destination.
            if (onCompleteAction) onCompleteAction();
            auto* s = self.Get();
            if (s) s->_transitionIsActive = false;
            engine::Log::Info("complete transition!");
            if (!s) return;
            // A scripted switch asked for while the player's ran the other way goes on from here.
            SceneLayerNames pending = std::exchange(s->pendingWorld_, SceneLayerNames::DEFAULT);
            if (pending != SceneLayerNames::DEFAULT) s->TransitionTo(pending);
        });
}

void SceneSwitchPostEffect::Reflect(engine::Reflector<SceneSwitchPostEffect>& r) {
    r.Field("transitionSpeed", &SceneSwitchPostEffect::transitionSpeed)
        .Field("postProcessVolume", &SceneSwitchPostEffect::postProcessVolume)
        .Field("_transitionIsActive", &SceneSwitchPostEffect::_transitionIsActive)
        .Field("sceneSwitchToCat", &SceneSwitchPostEffect::sceneSwitchToCat)
        .Field("sceneSwitchToCrow", &SceneSwitchPostEffect::sceneSwitchToCrow)
        .Method("InitialSceneSwitch", &SceneSwitchPostEffect::InitialSceneSwitch)
        .Method("TriggerTransition", &SceneSwitchPostEffect::TriggerTransition);
}

}  // namespace game
