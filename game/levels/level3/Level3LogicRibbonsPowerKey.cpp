/*
 * Toggles the room's power, provided the wheel puzzle says the electric box is on.
 * RibbonsPowerKeyIsOn is the state that the stereo and the tapes read when they are clicked, so
 * both switching methods set it before they touch anything else. These methods are also registered
 * by name, and a call made that way skips the electric-box test.
 */
#include "game/levels/level3/Level3LogicRibbonsPowerKey.h"

#include "game/levels/level3/Level3LogicStereo.h"
#include "game/levels/level3/Level3SFXFunctions.h"
#include "game/levels/level3/Level3WheelPuzzle.h"

namespace game {

namespace {
void Bool(const engine::Ref<engine::AnimatorComponent>& a, bool on) {
    if (auto* animator = a.Get()) animator->SetBool("On", on);
}
void Trigger(const engine::Ref<engine::AnimatorComponent>& a, const char* trigger) {
    if (auto* animator = a.Get()) animator->SetTrigger(trigger);
}
}  // namespace

void Level3LogicRibbonsPowerKey::OnMouseClickObject(engine::RaycastHit2D) {
    auto* wheel = Level3WheelPuzzle::Instance.Get();
    if (!wheel || !wheel->ElectricBoxIsOn) return;
    if (RibbonsPowerKeyIsOn) TurnOffDesk();
    else TurnOnDesk();
}

// Switches the whole animator component on this object, where the lamps get a parameter instead;
// without an animator it does nothing.
void Level3LogicRibbonsPowerKey::OwnLights(bool on) {
    if (auto* own = GetComponent<engine::AnimatorComponent>()) own->enabled(on);
}

void Level3LogicRibbonsPowerKey::TurnOnDesk() {
    RibbonsPowerKeyIsOn = true;
    OwnLights(true);
    Bool(CeilingLampAnimator, true);
    Trigger(FanAnimator, "Spin");
    Bool(DeskPowerAnimator, true);
    Trigger(GroundLampAnimator, "On");
    if (auto* stereo = Level3LogicStereoInstance.Get()) stereo->TurnStereoOn();
    Level3SFXFunctions::PlaySound(&Level3SFXFunctions::PlayTurnOnLights);
}

void Level3LogicRibbonsPowerKey::TurnOffDesk() {
    RibbonsPowerKeyIsOn = false;
    OwnLights(false);
    Bool(CeilingLampAnimator, false);
    Bool(DeskPowerAnimator, false);
    // The same trigger as for switching on, so the lamp's state machine has to tell on from off by
    // its current state. Calls must alternate to keep it in step with the flag.
    Trigger(GroundLampAnimator, "On");
    if (auto* stereo = Level3LogicStereoInstance.Get()) stereo->TurnStereoOff();
}

void Level3LogicRibbonsPowerKey::Reflect(engine::Reflector<Level3LogicRibbonsPowerKey>& r) {
    using C = Level3LogicRibbonsPowerKey;
    r.Field("RibbonsPowerKeyIsOn", &C::RibbonsPowerKeyIsOn)
        .Field("DeskPowerAnimator", &C::DeskPowerAnimator)
        .Field("GroundLampAnimator", &C::GroundLampAnimator)
        .Field("CeilingLampAnimator", &C::CeilingLampAnimator)
        .Field("FanAnimator", &C::FanAnimator)
        .Field("Level3LogicStereoInstance", &C::Level3LogicStereoInstance)
        .Method("TurnOnDesk", &C::TurnOnDesk)
        .Method("TurnOffDesk", &C::TurnOffDesk);
}

}  // namespace game
