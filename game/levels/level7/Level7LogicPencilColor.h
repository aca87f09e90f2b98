#pragma once
// A colour handed out by a cat-world pencil: left clicks do nothing (it is only ever in the slot);
// a right click while it is carried sends it back to its pencil, shrinking to nothing, and then
// hides it. Authored: Inventory.

#include "engine/object/Component.h"
#include "game/inventory/InventoryManager.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class Level7LogicPencilColor : public engine::Component, public IMouseClickActions {
public:
    void OnMouseClickObject(engine::RaycastHit2D) override {}
    void OnMouseRightClickObject(engine::RaycastHit2D hit) override;

    engine::Ref<InventoryManager> Inventory;

    static void Reflect(engine::Reflector<Level7LogicPencilColor>& r);
};

}  // namespace game
