#pragma once
// The chest key carried: shrunk to 0.8 on the sorting layer "inventory"; put back it goes home to
// the crow world ("CROW") from wherever it was dropped; used on the chest it vanishes at once.

#include "game/inventory/CarriedItemActions.h"

namespace game {

class Level5InventoryActionsChestKey : public CarriedItemActions {
public:
    Level5InventoryActionsChestKey() { carriedSortingLayerName = "inventory"; }

    void OnRemoveFromInventory(std::function<void()> executeOnComplete) override;
    /// No move: `target` is hidden and `executeOnComplete` runs at once.
    void OnRemoveFromInventoryToPosition(engine::GameObject* target, std::function<void()> executeOnComplete) override;

    static void Reflect(engine::Reflector<Level5InventoryActionsChestKey>&) {}
};

}  // namespace game
