#pragma once
// The place in the new home where carried boxes are set down: clicked while one of its Boxes is
// carried, it takes it and the box goes to its own place there. Any number of boxes, one at a
// time. Authored: Boxes. Inventory is looked up by type when it starts.

#include "engine/object/Component.h"
#include "game/inventory/InventoryManager.h"
#include "game/world/IMouseClickActions.h"

#include <vector>

namespace game {

class Level4CrowWorldBoxesPlaceHolder : public engine::Component, public IMouseClickActions {
public:
    void OnStarted() override;
    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    std::vector<engine::Ref<engine::GameObject>> Boxes;
    engine::Ref<InventoryManager> Inventory;

    static void Reflect(engine::Reflector<Level4CrowWorldBoxesPlaceHolder>& r);
};

}  // namespace game
