#pragma once
// The train window beside Zeri in the crow world: a click breathes fog onto it (activates the
// fog) unless the drawing is being carried or the window puzzle is solved.
// Authored: Drawing, FogOntheWindow (inactive until fogged), Inventory.

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "game/inventory/InventoryManager.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class Level7LogicCrowWorldWindowNearZeria : public engine::Component, public IMouseClickActions {
public:
    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    engine::Ref<engine::GameObject> Drawing;
    engine::Ref<engine::GameObject> FogOntheWindow;
    engine::Ref<InventoryManager> Inventory;

    static void Reflect(engine::Reflector<Level7LogicCrowWorldWindowNearZeria>& r);
};

}  // namespace game
