#pragma once
// The click handler of the sol-key tape, out once every tape plays: picked up (without a sound)
// and put back by a right click. Its carried behaviour is Level3InventoryActionsSolKey on the same
// object.

#include "game/inventory/CarriedItemPickUp.h"

namespace game {

class Level3LogicSolKey : public CarriedItemPickUp {
public:
    static void Reflect(engine::Reflector<Level3LogicSolKey>&) {}
};

}  // namespace game
