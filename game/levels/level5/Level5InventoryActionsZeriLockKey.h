#pragma once
// Zeri's lock key carried: taking it stops the secret stone's state machine; the key is drawn
// whole (no mask) at 0.8 on "UI". Put back it goes home to the cat world ("CAT"), seen through
// its mask again; used on the lock it moves there and stays as it is.
// Authored: ZeriLockKey (the key's sprite object), SecretStoneAnimator.

#include "engine/anim/AnimatorComponent.h"
#include "game/inventory/CarriedItemActions.h"

namespace game {

class Level5InventoryActionsZeriLockKey : public CarriedItemActions {
public:
    void OnAddToInventory() override;
    void OnRemoveFromInventory(std::function<void()> executeOnComplete) override;
    void OnRemoveFromInventoryToPosition(engine::GameObject* target, std::function<void()> executeOnComplete) override;

    engine::Ref<engine::GameObject> ZeriLockKey;
    engine::Ref<engine::AnimatorComponent> SecretStoneAnimator;

    static void Reflect(engine::Reflector<Level5InventoryActionsZeriLockKey>& r);
};

}  // namespace game
