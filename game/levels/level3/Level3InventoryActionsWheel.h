#pragma once
// The wheel, the third pinwheel, while carried: both copies on "UI" at 0.8 and the pinwheel's spin
// stopped; put back it spins again at home, its crow copy out of sight; set in the electric box it
// flies there (its cat copy gone, the crow copy in place) and stays still. Its crow copy follows
// it into the crow world (TwoWorldCarriedItemActions).
// Authored: CatWheel, CrowWheel, PinAnimator, sceneSwitchToCrow. WheelCollider is its own collider.

#include "engine/anim/AnimatorComponent.h"
#include "game/inventory/TwoWorldCarriedItemActions.h"

namespace game {

class Level3InventoryActionsWheel : public TwoWorldCarriedItemActions {
public:
    void OnAddToInventory() override;
    void OnRemoveFromInventory(std::function<void()> executeOnComplete) override;

    engine::Ref<engine::AnimatorComponent> PinAnimator;

    static void Reflect(engine::Reflector<Level3InventoryActionsWheel>& r);
};

}  // namespace game
