#pragma once
// A one-slot inventory kept in a data asset: the same full/empty rule as InventoryManager, but it
// neither moves the item nor opens the menu, and it shares nothing with it. Its object fields
// are set by code (assets cannot name scene objects); they read null after a scene reload, and a
// slot whose item is gone that way reads as empty.

#include "engine/object/DataAsset.h"
#include "engine/object/GameObject.h"

namespace game {

class InventoryAsset : public engine::DataAsset {
public:
    InventoryAsset() : InventoryObject(DefaultInventoryObject) {}

    /// False (logged) when full.
    bool AddObjectToInventory(engine::GameObject* obj);
    /// Back to DefaultInventoryObject; false (logged) when already empty.
    bool RemoveObjectFromInventory();
    /// Empties a slot whose item no longer exists (its scene was reloaded while it was carried).
    void ForgetDestroyedItem();

    engine::Ref<engine::GameObject> DefaultInventoryObject;
    engine::Ref<engine::GameObject> InventoryObject;
    bool InventoryIsFull = false;

    static void Reflect(engine::Reflector<InventoryAsset>& r);
};

}  // namespace game
