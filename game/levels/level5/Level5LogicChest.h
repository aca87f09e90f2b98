#pragma once
// The chest in the crow world: clicked while its key is carried it opens at once (the key
// vanishes into it); any other click, before or after, only shakes it with a locked click.
// The inventory is the scene's, found when first enabled. Authored: Key, ChestAnimator,
// KeyInventoryAction.

#include "engine/anim/AnimatorComponent.h"
#include "engine/object/Component.h"
#include "game/inventory/InventoryManager.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class Level5InventoryActionsChestKey;

class Level5LogicChest : public engine::Component, public IMouseClickActions {
public:
    void OnFirstEnabled() override;
    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    engine::Ref<engine::GameObject> Key;
    engine::Ref<engine::AnimatorComponent> ChestAnimator;
    engine::Ref<Level5InventoryActionsChestKey> KeyInventoryAction;
    engine::Ref<InventoryManager> Inventory;

    static void Reflect(engine::Reflector<Level5LogicChest>& r);
};

}  // namespace game
