/*
 * Looks up the inventory at start; the inherited handler does the rest.
 */
#include "game/levels/level4/Level4LogicCrowWorldItem.h"

#include "game/levels/kit/Staging.h"

namespace game {

void Level4LogicCrowWorldItem::OnStarted() { Inventory = Staging::Find<InventoryManager>(); }

}  // namespace game
