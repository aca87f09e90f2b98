#include "game/levels/level4/Level4LogicCrowWorldItem.h"

#include "game/inventory/CarriedItemProtocol.h"
#include "game/levels/kit/Staging.h"

namespace game {

void Level4LogicCrowWorldItem::OnStarted() { Inventory = Staging::Find<InventoryManager>(); }

void Level4LogicCrowWorldItem::OnMouseClickObject(engine::RaycastHit2D hit) { (void)CarriedItemProtocol::PickUp(gameObject(), hit); }

void Level4LogicCrowWorldItem::OnMouseRightClickObject(engine::RaycastHit2D hit) { (void)CarriedItemProtocol::PutBack(gameObject(), hit); }

void Level4LogicCrowWorldItem::Reflect(engine::Reflector<Level4LogicCrowWorldItem>& r) {
    r.Field("Inventory", &Level4LogicCrowWorldItem::Inventory);
}

}  // namespace game
