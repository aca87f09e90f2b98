#pragma once
// The power key on the desk (a ribbon on it): nothing until the electric box is on, then each
// click switches the room's power on or off: the lamps, the fan, the stereo and the key's own
// blinking lights. Authored: DeskPowerAnimator (boolean "On"), GroundLampAnimator (trigger "On",
// for on and off alike), CeilingLampAnimator (boolean "On"), FanAnimator (trigger "Spin"),
// Level3LogicStereoInstance; the state machine on its own object (disabled while off).

#include "engine/anim/AnimatorComponent.h"
#include "game/world/IMouseClickActions.h"
#include "engine/object/Component.h"

namespace game {

class Level3LogicStereo;

class Level3LogicRibbonsPowerKey : public engine::Component, public IMouseClickActions {
public:
    void OnStarted() override { RibbonsPowerKeyIsOn = false; }
    void OnMouseClickObject(engine::RaycastHit2D hit) override;
    void TurnOnDesk();
    void TurnOffDesk();

    bool RibbonsPowerKeyIsOn = false;
    engine::Ref<engine::AnimatorComponent> DeskPowerAnimator;
    engine::Ref<engine::AnimatorComponent> GroundLampAnimator;
    engine::Ref<engine::AnimatorComponent> CeilingLampAnimator;
    engine::Ref<engine::AnimatorComponent> FanAnimator;
    engine::Ref<Level3LogicStereo> Level3LogicStereoInstance;

    static void Reflect(engine::Reflector<Level3LogicRibbonsPowerKey>& r);

private:
    void OwnLights(bool on);
};

}  // namespace game
