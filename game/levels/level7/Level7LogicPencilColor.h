#pragma once
// A colour handed out by a cat-world pencil: left clicks do nothing (it is only ever in the slot);
// a right click while it is carried sends it back to its pencil, shrinking to nothing, and then
// hides it. Authored: Inventory.

#include "game/inventory/CarriedItemPickUp.h"

namespace game {

class Level7LogicPencilColor : public CarriedItemPickUp {
public:
    void OnMouseClickObject(engine::RaycastHit2D) override {}

protected:
    std::function<void()> DropCompletion() override;
};

}  // namespace game
