#pragma once
// The click handler of the wooden knife, left on the ice-cream cart by the last stick: a left click picks it up,
// a right click while it is carried puts it back (silently). The inventory is the scene's, found
// when first enabled. Its carried behaviour is Level5InventoryActionsWoodenKnife on the same object.

#include "game/inventory/CarriedItemPickUp.h"

namespace game {

class Level5LogicWoodenKnife : public CarriedItemPickUp {
public:
    static void Reflect(engine::Reflector<Level5LogicWoodenKnife>&) {}
};

}  // namespace game
