#pragma once
// A piece of furniture lying in the new home: a click picks it up, a right click while it is
// carried puts it back; no sound. Inventory is looked up by type when it starts.

#include "engine/object/Component.h"
#include "game/inventory/InventoryManager.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class Level4LogicCrowWorldItem : public engine::Component, public IMouseClickActions {
public:
    void OnStarted() override;
    void OnMouseClickObject(engine::RaycastHit2D hit) override;
    void OnMouseRightClickObject(engine::RaycastHit2D hit) override;

    engine::Ref<InventoryManager> Inventory;

    static void Reflect(engine::Reflector<Level4LogicCrowWorldItem>& r);
};

}  // namespace game
