#pragma once
// The click handler of the crow-world key in the ribbon tree: picked up with the key sound, put
// back by a right click. It is clickable only once the ribbons are fixed. Its carried behaviour is
// Level3InventoryActionsCrowWorldKey on the same object.

#include "game/inventory/CarriedItemPickUp.h"

namespace game {

class Level3LogicCrowWorldKey : public CarriedItemPickUp {
public:
    static void Reflect(engine::Reflector<Level3LogicCrowWorldKey>&) {}

protected:
    void PlayPickUpSound() override;
};

}  // namespace game
