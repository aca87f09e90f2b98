#include "game/inventory/InventoryManager.h"

#include "engine/reflect/Reflector.h"

namespace game {

void InventoryManager::Reflect(engine::Reflector<InventoryManager>& r) {
    r.Field("inventoryObject", &InventoryManager::inventoryObject).Field("inventoryIsFull", &InventoryManager::inventoryIsFull);
}

}  // namespace game
