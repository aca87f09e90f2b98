#pragma once
// The crow, level 4's way to the crow world: a click carries a cat-world item that may cross
// (CatWorldPickableObjects) onto the layer "CROW", then turns the music and the world.
// Authored: Inventory, CatWorldPickableObjects.

#include "engine/object/Component.h"
#include "game/inventory/InventoryManager.h"
#include "game/world/IMouseClickActions.h"

#include <vector>

namespace game {

class Level4LogicCrow : public engine::Component, public IMouseClickActions {
public:
    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    engine::Ref<InventoryManager> Inventory;
    std::vector<engine::Ref<engine::GameObject>> CatWorldPickableObjects;

    static void Reflect(engine::Reflector<Level4LogicCrow>& r);
};

}  // namespace game
