#pragma once
// The level's "electricity" look: a post-processing volume whose blend weight is its strength,
// full in the crow world and gone in the cat world. It follows the world switch events, so the
// look matches the world after every switch, the cat's, the crow's and Space's alike; a refused
// switch (one already under way) raises no event and leaves the look alone.
// Authored: ElecticityPostProcess, TransitionSpeed (3 s, the switch's own length), sceneSwitchToCat,
// sceneSwitchToCrow. Editor-bound: SwitchToCat, SwitchToCrow.

#include "engine/render/PostProcessVolume.h"
#include "game/world/ZeriGameEvent.h"

namespace game {

class Level3ElecticityPostProcessController : public engine::Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    /// Tweens the weight from StartValue to EndValue over TransitionSpeed seconds (circular
    /// ease-out, the dissolve's easing); a tween already running is not stopped.
    void TransitionElecticityEffect(float StartValue, float EndValue);
    /// The look fades out with the switch to the cat world, in with the one to the crow world.
    void SwitchToCat() { TransitionElecticityEffect(1, 0); }
    void SwitchToCrow() { TransitionElecticityEffect(0, 1); }

    engine::Ref<engine::PostProcessVolume> ElecticityPostProcess;
    float TransitionSpeed = 3;
    engine::Ref<ZeriGameEvent> sceneSwitchToCat;
    engine::Ref<ZeriGameEvent> sceneSwitchToCrow;

    static void Reflect(engine::Reflector<Level3ElecticityPostProcessController>& r);
};

}  // namespace game
