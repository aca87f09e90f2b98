#pragma once
// A magic meter carried (its click handler activates it on the half that holds it): it draws on
// "UI", shrinks to 0.8 and the half cannot be clicked; put back it returns to the crow world's
// layer, flies back to the half and the half can be clicked again; given away it plays its
// vanishing ("Disappeaar") where it is and is gone after the first clip, completing at once.
// Authored: MagicMeterAnimator (the meter's own state machine), blackAndWhiteZeriCollider.

#include "engine/anim/AnimatorComponent.h"
#include "game/inventory/CarriedItemActions.h"

namespace game {

class Level8InventoryActionsMagicMeter : public CarriedItemActions {
public:
    void OnCreated() override;
    /// Its home is where it hangs when first shown, before it flies to the slot.
    void OnFirstEnabled() override { CheckInitialState(); }
    void OnStarted() override {}

    void OnAddToInventory() override;
    void OnRemoveFromInventory(std::function<void()> executeOnComplete) override;
    void OnRemoveFromInventoryToPosition(engine::GameObject* target, std::function<void()> executeOnComplete) override;

    void CheckInitialState();
    void MakeMagicMeterDisappear();

    engine::Ref<engine::AnimatorComponent> MagicMeterAnimator;
    engine::Ref<engine::Collider2D> blackAndWhiteZeriCollider;
    engine::Ref<engine::GameObject> MyMainCamera;

    static void Reflect(engine::Reflector<Level8InventoryActionsMagicMeter>& r);
};

}  // namespace game
