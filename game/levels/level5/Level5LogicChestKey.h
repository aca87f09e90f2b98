#pragma once
// The click handler of the chest key, spat out by the sleeping stone monsters in the crow world: a left click picks it up,
// a right click while it is carried puts it back (silently). The inventory is the scene's, found
// when first enabled. Its carried behaviour is Level5InventoryActionsChestKey on the same object.

#include "game/inventory/CarriedItemPickUp.h"

namespace game {

class Level5LogicChestKey : public CarriedItemPickUp {
public:
    static void Reflect(engine::Reflector<Level5LogicChestKey>&) {}
};

}  // namespace game
