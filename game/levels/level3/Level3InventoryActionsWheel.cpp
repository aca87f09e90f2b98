/*
 * Wraps the two-world carrying with a switch for the pinwheel's animator: off on pick-up, on again
 * on put-back. Placing on a target is not overridden here, so nothing in this class restarts the
 * spin then.
 */
#include "game/levels/level3/Level3InventoryActionsWheel.h"

namespace game {

void Level3InventoryActionsWheel::OnAddToInventory() {
    if (auto* spin = PinAnimator.Get()) spin->enabled(false);
    TwoWorldCarriedItemActions::OnAddToInventory();
}

void Level3InventoryActionsWheel::OnRemoveFromInventory(std::function<void()> executeOnComplete) {
    // The spin resumes as the return begins, not when executeOnComplete runs.
    if (auto* spin = PinAnimator.Get()) spin->enabled(true);
    TwoWorldCarriedItemActions::OnRemoveFromInventory(std::move(executeOnComplete));
}

void Level3InventoryActionsWheel::Reflect(engine::Reflector<Level3InventoryActionsWheel>& r) {
    using C = Level3InventoryActionsWheel;
    using Copy = engine::Ref<engine::GameObject> C::*;
    r.Field("CatWheel", static_cast<Copy>(&TwoWorldCarriedItemActions::CatCopy))
        .Field("CrowWheel", static_cast<Copy>(&TwoWorldCarriedItemActions::CrowCopy))
        .Field("WheelCollider", static_cast<engine::Ref<engine::Collider2D> C::*>(&CarriedItemActions::paperCollider))
        .Field("PinAnimator", &C::PinAnimator);
}

}  // namespace game
