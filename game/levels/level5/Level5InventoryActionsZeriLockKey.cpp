/*
 * Wraps the shared carried-item steps with the key's mask and layer changes, made before the base
 * class acts, and sends the key to the lock by a move.
 */
#include "game/levels/level5/Level5InventoryActionsZeriLockKey.h"

#include "engine/object/GameObject.h"
#include "game/levels/kit/Staging.h"
#include "game/world/ProjectLayers.h"

namespace game {

void Level5InventoryActionsZeriLockKey::OnAddToInventory() {
    // Nothing in this class enables the animator again, so it stays stopped even after the key is
    // put back.
    if (auto* stone = SecretStoneAnimator.Get()) stone->enabled(false);
    Staging::SetMaskInteraction(ZeriLockKey.Get(), engine::SpriteMaskInteraction::None);
    CarriedItemActions::OnAddToInventory();
}

void Level5InventoryActionsZeriLockKey::OnRemoveFromInventory(std::function<void()> executeOnComplete) {
    gameObject().layer(ProjectLayers::kCat);
    // Undoes the None set on pick-up, so that masks hide the key again where they cover it.
    Staging::SetMaskInteraction(ZeriLockKey.Get(), engine::SpriteMaskInteraction::VisibleOutsideMask);
    CarriedItemActions::OnRemoveFromInventory(std::move(executeOnComplete));
}

void Level5InventoryActionsZeriLockKey::OnRemoveFromInventoryToPosition(engine::GameObject* target,
                                                                        std::function<void()> executeOnComplete) {
    // Without a target the key travels to where it already is, so the completion is still handed
    // on instead of being dropped.
    TravelTo(target ? target->transform().position() : transform().position(), std::move(executeOnComplete));
}

void Level5InventoryActionsZeriLockKey::Reflect(engine::Reflector<Level5InventoryActionsZeriLockKey>& r) {
    r.Field("ZeriLockKey", &Level5InventoryActionsZeriLockKey::ZeriLockKey)
        .Field("SecretStoneAnimator", &Level5InventoryActionsZeriLockKey::SecretStoneAnimator);
}

}  // namespace game
