#pragma once
// The window handle carried from the floor to the left window: carried at 0.8 on "UI" with its
// state machine stopped, put back as any carried item; fitted it is full size at once, clickable
// again and slides onto its place in 1 s, staying on "UI". Authored: WindowHandle, WindowHandleCollider.

#include "game/inventory/CarriedItemActions.h"

namespace game {

class Level4InventoryActionsWindowHandleActions : public CarriedItemActions {
public:
    void OnStarted() override;
    void OnAddToInventory() override;
    void OnRemoveFromInventoryToPosition(engine::GameObject* target, std::function<void()> executeOnComplete) override;

    engine::Ref<engine::GameObject> WindowHandle;
    engine::Ref<engine::Collider2D> WindowHandleCollider;

    static void Reflect(engine::Reflector<Level4InventoryActionsWindowHandleActions>& r);
};

}  // namespace game
