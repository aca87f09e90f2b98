#pragma once
// The wooden stick of the window puzzle, carried at 0.8 on "UI" and put back as any carried item;
// used on the window handle it vanishes and arrives there at once (no visible move).
// Authored: WoodenStick, WoodenStickCollider.

#include "game/inventory/CarriedItemActions.h"

namespace game {

class Level4InventoryActionsWoodenStick : public CarriedItemActions {
public:
    void OnStarted() override;
    void OnRemoveFromInventoryToPosition(engine::GameObject* target, std::function<void()> executeOnComplete) override;

    engine::Ref<engine::GameObject> WoodenStick;
    engine::Ref<engine::Collider2D> WoodenStickCollider;

    static void Reflect(engine::Reflector<Level4InventoryActionsWoodenStick>& r);
};

}  // namespace game
