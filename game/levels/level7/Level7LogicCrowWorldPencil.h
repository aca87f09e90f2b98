#pragma once
// A crow-world pencil: a click picks it up, a right click while it is carried puts it back; no sound.
// Its carried behaviour is Level7InventoryActionsCrowWorldPencil on the same object. Authored: Inventory.

#include "game/inventory/CarriedItemPickUp.h"

namespace game {

class Level7LogicCrowWorldPencil : public CarriedItemPickUp {};

}  // namespace game
