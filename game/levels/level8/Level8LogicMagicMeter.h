#pragma once
// The click handler of a magic meter, on the half of Zeri that holds it (a left click there hands
// out the meter: it appears and is carried) and on the meter itself (a right click while it is
// carried sends it back to the half). A full inventory refuses it and the meter stays hidden.
// Authored: Inventory (the scene's when left out), MagicMeter (inactive until taken).

#include "engine/physics/Physics2D.h"
#include "game/inventory/InventoryManager.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class Level8LogicMagicMeter : public engine::Component, public IMouseClickActions {
public:
    void OnMouseClickObject(engine::RaycastHit2D hit) override;
    void OnMouseRightClickObject(engine::RaycastHit2D hit) override;

    engine::Ref<InventoryManager> Inventory;
    engine::Ref<engine::GameObject> MagicMeter;

    static void Reflect(engine::Reflector<Level8LogicMagicMeter>& r);

private:
    InventoryManager* InventoryOrScene() const;
};

}  // namespace game
