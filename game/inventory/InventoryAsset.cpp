#include "game/inventory/InventoryAsset.h"

#include "engine/log/Log.h"
#include "engine/reflect/Reflector.h"

namespace game {

void InventoryAsset::ForgetDestroyedItem() {
    // The asset outlives the scene: a reload (R, Retry) with an item carried would otherwise leave
    // the slot full of nothing for the rest of the run, and no item could be picked up again.
    if (InventoryIsFull && InventoryObject.id() != 0 && !InventoryObject) {
        InventoryIsFull = false;
        InventoryObject = DefaultInventoryObject;
    }
}

bool InventoryAsset::AddObjectToInventory(engine::GameObject* obj) {
    ForgetDestroyedItem();
    if (InventoryIsFull) {
        engine::Log::Info("Inventory is full! Can't add new objects.");
        return false;
    }
    InventoryObject = obj;
    InventoryIsFull = true;
    return true;
}

bool InventoryAsset::RemoveObjectFromInventory() {
    ForgetDestroyedItem();
    if (!InventoryIsFull) {
        engine::Log::Info("Inventory is already empty!");
        return false;
    }
    InventoryIsFull = false;
    InventoryObject = DefaultInventoryObject;
    return true;
}

void InventoryAsset::Reflect(engine::Reflector<InventoryAsset>& r) {
    r.Field("InventoryIsFull", &InventoryAsset::InventoryIsFull);
}

}  // namespace game
