#pragma once
// The mother's painting on its easel: clicked while a carried part of the painting is held, the
// part flies to its place there; once the painting is whole, clicked while the dark half's meter
// is held, she takes it and dissolves into watercolour (the mother's resolution). Any other click,
// a meter before the painting is whole included, leaves the carried item carried.
// Authored: inventory, paintingFragment1, paintingFragment3, darkMagicMeter, watercolorMom (inactive).

#include "engine/physics/Physics2D.h"
#include "game/inventory/InventoryManager.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class Level8LogicMom : public engine::Component, public IMouseClickActions {
public:
    void OnMouseClickObject(engine::RaycastHit2D hit) override;
    void OnMouseRightClickObject(engine::RaycastHit2D) override {}

    /// Sends the carried part to its place in the painting, then takes it out of the inventory.
    void RemovePaintingFromInventory(engine::GameObject* inventoryObject);
    /// Gives the carried meter to the mother, then takes it out of the inventory.
    void RemoveMagicMeterFromInventory(engine::GameObject* inventoryObject);

    engine::Ref<InventoryManager> inventory;
    engine::Ref<engine::GameObject> paintingFragment1;
    engine::Ref<engine::GameObject> paintingFragment3;
    engine::Ref<engine::GameObject> darkMagicMeter;
    engine::Ref<engine::GameObject> watercolorMom;

    static void Reflect(engine::Reflector<Level8LogicMom>& r);

private:
    InventoryManager* Inventory() const;
};

}  // namespace game
