#pragma once
// The traffic light's button carried: drawn whole (no mask) at 0.8 on "inventory". Put back it
// goes home to the crow world's chest ("CROW"), and stays there to be seen and picked up again;
// seated on the traffic light it glides there and is no longer clickable.
// Authored: TrafficLightButton (the button's sprite object).

#include "game/inventory/CarriedItemActions.h"

namespace game {

class Level5InventoryActionsTrafficLightButton : public CarriedItemActions {
public:
    Level5InventoryActionsTrafficLightButton() { carriedSortingLayerName = "inventory"; }

    void OnAddToInventory() override;
    void OnRemoveFromInventory(std::function<void()> executeOnComplete) override;

    engine::Ref<engine::GameObject> TrafficLightButton;

    static void Reflect(engine::Reflector<Level5InventoryActionsTrafficLightButton>& r);
};

}  // namespace game
