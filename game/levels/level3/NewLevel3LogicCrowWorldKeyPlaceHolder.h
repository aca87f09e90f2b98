#pragma once
// The lock for NewLevel3LogicCrowWorldKey, through the same InventoryAsset: clicked with that key
// in the asset's slot, it takes the key and stops answering; it opens no door and gives no
// feedback otherwise. Authored: Key, LockCollider, Inventory (the InventoryAsset), KeyInventoryActions.

#include "engine/physics/Collider2D.h"
#include "game/inventory/InventoryAsset.h"
#include "game/levels/level3/Level3InventoryActionsCrowWorldKey.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class NewLevel3LogicCrowWorldKeyPlaceHolder : public engine::Component, public IMouseClickActions {
public:
    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    engine::Ref<engine::GameObject> Key;
    engine::Ref<engine::Collider2D> LockCollider;
    engine::Ref<InventoryAsset> Inventory;
    engine::Ref<Level3InventoryActionsCrowWorldKey> KeyInventoryActions;

    static void Reflect(engine::Reflector<NewLevel3LogicCrowWorldKeyPlaceHolder>& r);
};

}  // namespace game
