#pragma once
// The click handler of the traffic light's button, lying in the crow world's chest: a left click
// picks it up with its sound, and only then is its animation stopped (a refused pick-up leaves it
// playing); a right click while it is carried puts it back, and once home it animates again. The
// inventory is the scene's, found when first enabled. Authored: TrafficLightButtonAnimator.
// Its carried behaviour is Level5InventoryActionsTrafficLightButton on the same object.

#include "engine/anim/AnimatorComponent.h"
#include "game/inventory/CarriedItemPickUp.h"

namespace game {

class Level5LogicTrafficLightButton : public CarriedItemPickUp {
public:
    engine::Ref<engine::AnimatorComponent> TrafficLightButtonAnimator;

    static void Reflect(engine::Reflector<Level5LogicTrafficLightButton>& r);

protected:
    void PlayPickUpSound() override;
    std::function<void()> DropCompletion() override;
};

}  // namespace game
