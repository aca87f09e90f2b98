#pragma once
// The drawing as it is carried: picked up it pops towards 1.2 times its size while a second tween
// shrinks it to 0.8 (the second sets the scale; it is the one kept) and it draws on "UI"; put back
// it goes to the crow world's layer, full size at once, and travels home over 1 s; used on the fog
// it does not move at all.

#include "game/inventory/CarriedItemActions.h"

namespace game {

class Level7InventoryActionsDrawing : public CarriedItemActions {
public:
    static constexpr float kPopScale = 1.2f;

    void OnAddToInventory() override;
    void OnRemoveFromInventory(std::function<void()> executeOnComplete) override;
    void OnRemoveFromInventoryToPosition(engine::GameObject* target, std::function<void()> executeOnComplete) override;
    /// Records the drawing's home: position, scale and sorting layer.
    void CheckInitialState() { RecordInitialState(); }

    static void Reflect(engine::Reflector<Level7InventoryActionsDrawing>&) {}

private:
    engine::Tween popTween_;
};

}  // namespace game
