#pragma once
// The wooden stick lying on the floor: a click picks it up, a right click while it is carried
// puts it back, calling its carried-item behaviour directly; no sound.
// Authored: LevelInventoryManager, WoodenStickInventoryActions.

#include "engine/object/Component.h"
#include "game/inventory/InventoryManager.h"
#include "game/levels/level4/Level4InventoryActionsWoodenStick.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class Level4LogicWoodenStick : public engine::Component, public IMouseClickActions {
public:
    void OnMouseClickObject(engine::RaycastHit2D hit) override;
    void OnMouseRightClickObject(engine::RaycastHit2D hit) override;

    engine::Ref<InventoryManager> LevelInventoryManager;
    engine::Ref<Level4InventoryActionsWoodenStick> WoodenStickInventoryActions;

    static void Reflect(engine::Reflector<Level4LogicWoodenStick>& r);
};

}  // namespace game
