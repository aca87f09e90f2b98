/*
 * Places the key through the inherited PlaceHidden, with this component's own object standing in
 * when Key is not set.
 */
#include "game/levels/level3/Level3InventoryActionsCrowWorldKey.h"

namespace game {

void Level3InventoryActionsCrowWorldKey::OnRemoveFromInventoryToPosition(engine::GameObject* target, std::function<void()> executeOnComplete) {
    PlaceHidden(target, Key ? Key.Get() : &gameObject(), std::move(executeOnComplete));
}

// No collider of its own is declared: "KeyCollider" writes the base class's paperCollider, so the
// inherited code and the authored field share one value.
void Level3InventoryActionsCrowWorldKey::Reflect(engine::Reflector<Level3InventoryActionsCrowWorldKey>& r) {
    using C = Level3InventoryActionsCrowWorldKey;
    r.Field("Key", &C::Key).Field("KeyCollider", static_cast<engine::Ref<engine::Collider2D> C::*>(&CarriedItemActions::paperCollider));
}

}  // namespace game
