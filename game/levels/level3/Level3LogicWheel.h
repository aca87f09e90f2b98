#pragma once
// The click handler of the wheel, the third pinwheel: picked up with the pin sound once the
// pinwheels are solved (its collider is off until then), put back by a right click. Its carried
// behaviour is Level3InventoryActionsWheel on the same object.

#include "game/inventory/CarriedItemPickUp.h"

namespace game {

class Level3LogicWheel : public CarriedItemPickUp {
public:
    static void Reflect(engine::Reflector<Level3LogicWheel>&) {}

protected:
    void PlayPickUpSound() override;
};

}  // namespace game
