#pragma once
// A pencil of the cat world's pencil cup: it is not picked up but hands out its colour (the colour
// item flies to the slot and shows) while the stinky monster still wants colours and nothing else
// is carried. Once its colour is on the monster its collider is gone. Right clicks do nothing.
// Authored: Inventory, PencilColorObject.

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "game/inventory/InventoryManager.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class Level7LogicCatWorldPencil : public engine::Component, public IMouseClickActions {
public:
    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    engine::Ref<InventoryManager> Inventory;
    engine::Ref<engine::GameObject> PencilColorObject;

    static void Reflect(engine::Reflector<Level7LogicCatWorldPencil>& r);
};

}  // namespace game
