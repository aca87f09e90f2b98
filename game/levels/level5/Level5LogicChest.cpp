/*
 * Decides on each click between opening and shaking by asking the inventory whether the key is
 * held. No opened flag is kept: once the key has left the inventory, later clicks take the shaking
 * branch.
 */
#include "game/levels/level5/Level5LogicChest.h"

#include "game/levels/kit/Staging.h"
#include "game/levels/level5/Level5InventoryActionsChestKey.h"
#include "game/levels/level5/Level5SFXFunctions.h"

namespace game {

void Level5LogicChest::OnFirstEnabled() {
    if (!Inventory) Inventory = Staging::Find<InventoryManager>();
}

void Level5LogicChest::OnMouseClickObject(engine::RaycastHit2D) {
    auto* inventory = Inventory.Get();
    auto* actions = KeyInventoryAction.Get();
    // All three must hold; with the inventory or the key's actions unset, the click is treated as
    // one without the key.
    if (inventory && actions && inventory->Holds(Key.Get())) {
        (void)inventory->RemoveObjectFromInventory();
        // The key's actions make no move, so this callback opens the chest within the same click.
        actions->OnRemoveFromInventoryToPosition(Key.Get(), Staging::Guarded(this, [this] {
            Level5SFXFunctions::PlayOne(&Level5SFXFunctions::ChestOpen);
            Staging::SetTrigger(ChestAnimator, "Open");
        }));
        return;
    }
    Level5SFXFunctions::PlayOne(&Level5SFXFunctions::ChestClick);
    Staging::SetTrigger(ChestAnimator, "BoxShake");
}

void Level5LogicChest::Reflect(engine::Reflector<Level5LogicChest>& r) {
    r.Field("Key", &Level5LogicChest::Key)
        .Field("ChestAnimator", &Level5LogicChest::ChestAnimator)
        .Field("KeyInventoryAction", &Level5LogicChest::KeyInventoryAction)
        .Field("Inventory", &Level5LogicChest::Inventory);
}

}  // namespace game
