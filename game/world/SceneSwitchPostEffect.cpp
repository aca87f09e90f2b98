#include "game/world/SceneSwitchPostEffect.h"

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/tween/TweenSystem.h"
#include "game/world/SceneSelectionManager.h"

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
        _transitionIsActive = true;
        if (auto* e = sceneSwitchToCrow.Get()) e->RaiseEvent();
        TransitionEffect(0, 1, [dispatcher] {
            if (auto* d = dispatcher.Get()) d->transitionCatToCrow();
        });
    } else if (ssm->crowSceneActive) {
        _transitionIsActive = true;
        if (auto* e = sceneSwitchToCat.Get()) e->RaiseEvent();
        TransitionEffect(1, 0, [dispatcher] {
            if (auto* d = dispatcher.Get()) d->transitionCrowToCat();
        });
    }
}

void SceneSwitchPostEffect::TransitionEffect(float startValue, float endValue, std::function<void()> onCompleteAction) {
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
            if (onCompleteAction) onCompleteAction();
            if (auto* s = self.Get()) s->_transitionIsActive = false;
            engine::Log::Info("complete transition!");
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
