/*
 * Sorts clicks on the box into two paths by asking the shared wheel puzzle whether the wheel is in
 * place. A refused click gives only feedback; an accepted one records the power in the puzzle
 * before it changes the scene. No state is kept here: switching the collider off is what ends the
 * clicks.
 */
#include "game/levels/level3/Level3LogicFountainElectricBox.h"

#include "engine/physics/BoxCollider2D.h"
#include "game/levels/level3/Level3SFXFunctions.h"
#include "game/levels/level3/Level3WheelPuzzle.h"

namespace game {

namespace {
void Trigger(const engine::Ref<engine::AnimatorComponent>& animator, const char* trigger, const char* fromState = nullptr) {
    auto* a = animator.Get();
    if (!a) return;
    // Playing the idle state first makes a repeated sputter start afresh instead of from wherever
    // the last one got to.
    if (fromState) a->Play(fromState);
    a->SetTrigger(trigger);
}
}  // namespace

void Level3LogicFountainElectricBox::OnMouseClickObject(engine::RaycastHit2D) {
    auto* wheel = Level3WheelPuzzle::Instance.Get();
    if (!wheel || !wheel->WheelIsInRightPlace) {
        Level3SFXFunctions::PlaySound(&Level3SFXFunctions::PlayPowerStrip);
        Trigger(ElectricBoxAnimator, "UnSolved", "electricbox-idle");
        Trigger(WheelsAnimator, "UnSolved", "wheels_idle");
        return;
    }
    // Set before the call below, so the puzzle is told with the flag already up; the power key
    // tests this same flag.
    wheel->ElectricBoxIsOn = true;
    wheel->WheelPuzzleIsSolved();
    if (auto* c = GetComponent<engine::BoxCollider2D>()) c->enabled(false);
    Level3SFXFunctions::PlaySound(&Level3SFXFunctions::PlayGearPowerOn);
    if (auto* lights = RibbonsPowerKeyLights.Get()) lights->enabled(true);
    Trigger(ElectricBoxAnimator, "Solved");
    Trigger(WheelsAnimator, "Solved");
    if (auto* volume = postProcessElectricityBox.Get()) volume->enabled(true);
}

void Level3LogicFountainElectricBox::Reflect(engine::Reflector<Level3LogicFountainElectricBox>& r) {
    using C = Level3LogicFountainElectricBox;
    r.Field("ElectricBoxAnimator", &C::ElectricBoxAnimator)
        .Field("WheelsAnimator", &C::WheelsAnimator)
        .Field("RibbonsPowerKeyLights", &C::RibbonsPowerKeyLights)
        .Field("postProcessElectricityBox", &C::postProcessElectricityBox);
}

}  // namespace game
