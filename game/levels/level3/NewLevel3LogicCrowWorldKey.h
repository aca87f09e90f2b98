#pragma once
// The crow-world key picked up through an InventoryAsset instead of the scene's InventoryManager:
// the same clicks as Level3LogicCrowWorldKey, but silent, without the fly-in to the slot and
// without the menu. The level does not use it (its lock can neither open the door nor rattle it);
// kept for content that does. A slot left full by a reload is emptied when the key starts.
// Authored: Inventory (the InventoryAsset), KeyInventoryActions.

#include "game/inventory/InventoryAsset.h"
#include "game/levels/level3/Level3InventoryActionsCrowWorldKey.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class NewLevel3LogicCrowWorldKey : public engine::Component, public IMouseClickActions {
public:
    void OnStarted() override;
    void OnMouseClickObject(engine::RaycastHit2D hit) override;
    void OnMouseRightClickObject(engine::RaycastHit2D hit) override;

    engine::Ref<InventoryAsset> Inventory;
    engine::Ref<Level3InventoryActionsCrowWorldKey> KeyInventoryActions;

    static void Reflect(engine::Reflector<NewLevel3LogicCrowWorldKey>& r);
};

}  // namespace game
