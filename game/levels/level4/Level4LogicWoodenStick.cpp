/*
 * Hands both clicks to the shared carried-item protocol, together with the inventory and the
 * stick's own actions, and keeps no state of its own.
 */
#include "game/levels/level4/Level4LogicWoodenStick.h"

#include "game/inventory/CarriedItemProtocol.h"

namespace game {

// The result is dropped because nothing here depends on whether the pick-up went through.
void Level4LogicWoodenStick::OnMouseClickObject(engine::RaycastHit2D hit) {
    (void)CarriedItemProtocol::PickUp(gameObject(), hit, LevelInventoryManager.Get(), WoodenStickInventoryActions.Get());
}

void Level4LogicWoodenStick::OnMouseRightClickObject(engine::RaycastHit2D hit) {
    (void)CarriedItemProtocol::PutBack(gameObject(), hit, LevelInventoryManager.Get(), WoodenStickInventoryActions.Get());
}

void Level4LogicWoodenStick::Reflect(engine::Reflector<Level4LogicWoodenStick>& r) {
    r.Field("LevelInventoryManager", &Level4LogicWoodenStick::LevelInventoryManager)
        .Field("WoodenStickInventoryActions", &Level4LogicWoodenStick::WoodenStickInventoryActions);
}

}  // namespace game
