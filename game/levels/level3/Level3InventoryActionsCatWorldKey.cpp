/*
 * Turns the key's placing on a target into a call to the inherited PlaceHidden, which receives the
 * caller's completion callback by move.
 */
#include "game/levels/level3/Level3InventoryActionsCatWorldKey.h"

namespace game {

void Level3InventoryActionsCatWorldKey::OnRemoveFromInventoryToPosition(engine::GameObject* target, std::function<void()> executeOnComplete) {
    PlaceHidden(target, Key ? Key.Get() : &gameObject(), std::move(executeOnComplete));
}

void Level3InventoryActionsCatWorldKey::Reflect(engine::Reflector<Level3InventoryActionsCatWorldKey>& r) {
    using C = Level3InventoryActionsCatWorldKey;
    // "KeyCollider" is the inherited paperCollider under this level's name; the cast makes the
    // base-class member pointer one of this class.
    r.Field("Key", &C::Key).Field("KeyCollider", static_cast<engine::Ref<engine::Collider2D> C::*>(&CarriedItemActions::paperCollider));
}

}  // namespace game
