#pragma once
// The sol-key tape while carried: both copies on "UI" at 0.8, its crow copy following it into the
// crow world; put back it flies home, its crow copy out of sight. Its one target is the stereo:
// it drops into the slot at (26.9, -2.8, -17.4) in 0.05 s, whatever target it is given, the cat
// copy gone. Authored: CatTape, CrowTape, sceneSwitchToCrow. TapeCollider is its own collider.

#include "game/inventory/TwoWorldCarriedItemActions.h"

namespace game {

class Level3InventoryActionsSolKey : public TwoWorldCarriedItemActions {
public:
    static constexpr engine::Vec3 kStereoSlot{26.9f, -2.8f, -17.4f};
    static constexpr float kIntoSlotSeconds = 0.05f;

    void OnRemoveFromInventoryToPosition(engine::GameObject* target, std::function<void()> executeOnComplete) override;

    static void Reflect(engine::Reflector<Level3InventoryActionsSolKey>& r);
};

}  // namespace game
