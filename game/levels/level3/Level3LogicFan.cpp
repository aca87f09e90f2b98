/*
 * Passes a click on to the fan's animator only while the power key's flag is on; the flag is read
 * at each click, so no state is kept here.
 */
#include "game/levels/level3/Level3LogicFan.h"

namespace game {

void Level3LogicFan::OnMouseClickObject(engine::RaycastHit2D) {
    auto* power = Level3LogicRibbonsPowerKeyInstance.Get();
    // A missing power key counts as power off.
    if (!power || !power->RibbonsPowerKeyIsOn) return;
    if (auto* a = FanAnimator.Get()) a->SetTrigger("Spin");
}

void Level3LogicFan::Reflect(engine::Reflector<Level3LogicFan>& r) {
    r.Field("FanAnimator", &Level3LogicFan::FanAnimator)
        .Field("Level3LogicRibbonsPowerKeyInstance", &Level3LogicFan::Level3LogicRibbonsPowerKeyInstance);
}

}  // namespace game
