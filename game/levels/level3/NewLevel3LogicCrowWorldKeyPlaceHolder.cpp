/*
 * Takes the key out of the shared InventoryAsset and sends it to this lock, whose collider is
 * disabled by the completion.
 */
#include "game/levels/level3/NewLevel3LogicCrowWorldKeyPlaceHolder.h"

namespace game {

void NewLevel3LogicCrowWorldKeyPlaceHolder::OnMouseClickObject(engine::RaycastHit2D) {
    auto* inv = Inventory.Get();
    auto* key = Key.Get();
    // The removal stands last because it changes the slot: with another object held, the
    // comparison returns first and that object stays where it is.
    if (!inv || !key || inv->InventoryObject.Get() != key || !inv->RemoveObjectFromInventory()) return;
    auto* actions = KeyInventoryActions.Get();
    if (!actions) return;
    // Captured as a Ref so that the completion can check whether the collider still exists.
    engine::Ref<engine::Collider2D> lock = LockCollider;
    actions->OnRemoveFromInventoryToPosition(&gameObject(), [lock] {
        if (auto* c = lock.Get()) c->enabled(false);
    });
}

void NewLevel3LogicCrowWorldKeyPlaceHolder::Reflect(engine::Reflector<NewLevel3LogicCrowWorldKeyPlaceHolder>& r) {
    using C = NewLevel3LogicCrowWorldKeyPlaceHolder;
    r.Field("Key", &C::Key).Field("LockCollider", &C::LockCollider).Field("Inventory", &C::Inventory).Field("KeyInventoryActions", &C::KeyInventoryActions);
}

}  // namespace game
