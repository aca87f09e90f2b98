/*
 * Sends the carried tape into the stereo slot: the copies are prepared first, then TravelTo moves
 * it, and the clean-up and the caller's action run on arrival.
 */
#include "game/levels/level3/Level3InventoryActionsSolKey.h"

namespace game {

void Level3InventoryActionsSolKey::OnRemoveFromInventoryToPosition(engine::GameObject*, std::function<void()> executeOnComplete) {
    if (auto* cat = CatCopy.Get()) cat->SetActive(false);
    SetCopiesMaskInteraction(engine::SpriteMaskInteraction::VisibleOutsideMask);
    // The arrival callback looks the component up again through this reference, as it may be gone
    // by then.
    engine::Ref<Level3InventoryActionsSolKey> self(this);
    TravelTo(
        kStereoSlot,
        [self, done = std::move(executeOnComplete)] {
            if (auto* s = self.Get()) {
                // Layers and collider are settled before the caller's action runs; that action
                // sits outside the check on self, so it runs even when the component is gone.
                s->RestoreCopiesSortingLayers();
                if (auto* c = s->paperCollider.Get()) c->enabled(false);
            }
            if (done) done();
        },
        kIntoSlotSeconds);
}

void Level3InventoryActionsSolKey::Reflect(engine::Reflector<Level3InventoryActionsSolKey>& r) {
    using C = Level3InventoryActionsSolKey;
    using Copy = engine::Ref<engine::GameObject> C::*;
    r.Field("CatTape", static_cast<Copy>(&TwoWorldCarriedItemActions::CatCopy))
        .Field("CrowTape", static_cast<Copy>(&TwoWorldCarriedItemActions::CrowCopy))
        .Field("TapeCollider", static_cast<engine::Ref<engine::Collider2D> C::*>(&CarriedItemActions::paperCollider));
}

}  // namespace game
