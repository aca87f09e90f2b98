#pragma once
// The drawing out of Zeri's bag: a click picks it up, a right click while it is carried puts it back; no sound.
// Its carried behaviour is Level7InventoryActionsDrawing on the same object. Authored: Inventory.

#include "game/inventory/CarriedItemPickUp.h"

namespace game {

class Level7LogicDrawing : public CarriedItemPickUp {};

}  // namespace game
