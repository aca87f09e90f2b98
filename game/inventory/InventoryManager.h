#pragma once
// The one-slot inventory: the carried object (inventoryObject) and whether the slot is full.
// Taking and giving back items, the corner slot and the menu are added with the carried items.

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace game {

class InventoryManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> inventoryObject;
    bool inventoryIsFull = false;

    static void Reflect(engine::Reflector<InventoryManager>& r);
};

}  // namespace game
