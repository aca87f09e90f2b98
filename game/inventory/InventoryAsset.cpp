#include "game/inventory/InventoryAsset.h"

#include "engine/log/Log.h"
#include "engine/reflect/Reflector.h"

namespace game {

bool InventoryAsset::AddObjectToInventory(engine::GameObject* obj) {
    if (InventoryIsFull) {
        engine::Log::Info("Inventory is full! Can't add new objects.");
        return false;
    }
    InventoryObject = obj;
    InventoryIsFull = true;
    return true;
}

bool InventoryAsset::RemoveObjectFromInventory() {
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
