#pragma once
// The level's world-switch driver: a dissolve of the post-processing effect DissolveOriginal
// (_SliceAmount 0 shows the cat world, 1 the crow world) over transitionSpeed seconds. The
// destination world's event is raised at the start; the world flags flip only at the end, so the
// old world stays clickable until the new one is fully shown. Space also switches.
// Scripted sequences use TransitionTo, which ends in the world they name whatever the player did.
// Authored: transitionSpeed, postProcessVolume, sceneSwitchToCat, sceneSwitchToCrow.

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/render/PostProcessVolume.h"
#include "game/camera/ScreenEffects.h"
#include "game/world/SceneLayerNames.h"
#include "game/world/ZeriGameEvent.h"

#include <functional>

namespace game {

class SceneSwitchPostEffect : public engine::Component {
public:
    static inline engine::Ref<SceneSwitchPostEffect> Instance;

    void OnCreated() override { Instance = this; }
    void OnFrame() override;

    /// Called by the level intro once the starting world is set: finds the dissolve and goes idle.
    void InitialSceneSwitch();
    /// Starts a switch to the other world; ignored while one runs, with no world active, or
    /// before InitialSceneSwitch has found the effect.
    void TriggerTransition();
    /// Switches so that `world` (CAT or CROW) is shown: nothing when it is shown or being switched
    /// to, a switch after the running one when that goes the other way. Ignored without an
    /// active world or before InitialSceneSwitch, as TriggerTransition is.
    void TransitionTo(SceneLayerNames world);
    void TransitionEffect(float startValue, float endValue, std::function<void()> onCompleteAction);

    float transitionSpeed = 3;
    engine::Ref<engine::GameObject> postProcessVolume;
    DissolveOriginal dissolveEffect;
    engine::Ref<engine::PostProcessVolume> _postProcess;
    bool _transitionIsActive = false;
    engine::Ref<ZeriGameEvent> sceneSwitchToCat;
    engine::Ref<ZeriGameEvent> sceneSwitchToCrow;

    static void Reflect(engine::Reflector<SceneSwitchPostEffect>& r);

private:
    /// The world a TransitionTo asked for while a switch ran the other way (DEFAULT: none).
    SceneLayerNames pendingWorld_ = SceneLayerNames::DEFAULT;
};

}  // namespace game
