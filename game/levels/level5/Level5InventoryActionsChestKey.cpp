/*
 * Adapts the shared carried-item behaviour to the chest key, changing its layer on the way home
 * and skipping the move on use.
 */
#include "game/levels/level5/Level5InventoryActionsChestKey.h"

#include "engine/object/GameObject.h"
#include "game/world/ProjectLayers.h"

namespace game {

void Level5InventoryActionsChestKey::OnRemoveFromInventory(std::function<void()> executeOnComplete) {
    // The layer is set before the base class takes over, so the key already belongs to the crow
    // world when its return begins.
    gameObject().layer(ProjectLayers::kCrow);
    CarriedItemActions::OnRemoveFromInventory(std::move(executeOnComplete));
}

void Level5InventoryActionsChestKey::OnRemoveFromInventoryToPosition(engine::GameObject* target,
                                                                     std::function<void()> executeOnComplete) {
    PlaceWithoutMove(target, executeOnComplete);
}

}  // namespace game
