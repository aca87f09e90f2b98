#pragma once
// The light brush carried: it shrinks to 0.6 and draws on "UI"; put back it returns to the
// crow world's layer and flies home into the hand; used on the last kite it is gone at once.
// Authored: nothing (LightBrushCollider is its own collider, taken when first enabled).

#include "game/inventory/CarriedItemActions.h"

namespace game {

class Level8InventoryActionsLightBrush : public CarriedItemActions {
public:
    Level8InventoryActionsLightBrush() { carriedScale = 0.6f; }

    void OnFirstEnabled() override;
    void OnStarted() override {}

    void OnRemoveFromInventory(std::function<void()> executeOnComplete) override;
    void OnRemoveFromInventoryToPosition(engine::GameObject* target, std::function<void()> executeOnComplete) override;

    /// Records the brush's home as it is now.
    void CheckInitialState() { RecordInitialState(); }

    engine::Ref<engine::Collider2D> LightBrushCollider;

    static void Reflect(engine::Reflector<Level8InventoryActionsLightBrush>& r);
};

}  // namespace game
