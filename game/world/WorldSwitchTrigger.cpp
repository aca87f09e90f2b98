/*
 * Turns a click into a world transition, or into nothing while no SceneSwitchPostEffect instance
 * is set.
 */
#include "game/world/WorldSwitchTrigger.h"

#include "game/world/SceneSwitchPostEffect.h"

namespace game {

void WorldSwitchTrigger::OnMouseClickObject(engine::RaycastHit2D) {
    if (auto* driver = SceneSwitchPostEffect::Instance.Get()) driver->TriggerTransition();
}

}  // namespace game
