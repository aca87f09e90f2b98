#pragma once
// The click handler of Zeri's lock key, in the opened secret stone of the cat world: a left click
// picks it up, a right click while it is carried puts it back (silently). Authored: Inventory.
// Its carried behaviour is Level5InventoryActionsZeriLockKey on the same object.

#include "game/inventory/CarriedItemPickUp.h"

namespace game {

class Level5LogicZeriLockKey : public CarriedItemPickUp {
public:
    static void Reflect(engine::Reflector<Level5LogicZeriLockKey>&) {}
};

}  // namespace game
