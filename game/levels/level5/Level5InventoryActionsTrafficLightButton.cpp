#include "game/levels/level5/Level5InventoryActionsTrafficLightButton.h"

#include "engine/object/GameObject.h"
#include "game/levels/kit/Staging.h"
#include "game/world/ProjectLayers.h"

namespace game {

void Level5InventoryActionsTrafficLightButton::OnAddToInventory() {
    Staging::SetMaskInteraction(TrafficLightButton.Get(), engine::SpriteMaskInteraction::None);
    CarriedItemActions::OnAddToInventory();
}

void Level5InventoryActionsTrafficLightButton::OnRemoveFromInventory(std::function<void()> executeOnComplete) {
    // The button stays active: hidden on its way home it was never shown again, and without it
    // the traffic light, and so the level, could not be finished.
    gameObject().layer(ProjectLayers::kCrow);
    Staging::SetMaskInteraction(TrafficLightButton.Get(), engine::SpriteMaskInteraction::VisibleOutsideMask);
    CarriedItemActions::OnRemoveFromInventory(std::move(executeOnComplete));
}

void Level5InventoryActionsTrafficLightButton::Reflect(engine::Reflector<Level5InventoryActionsTrafficLightButton>& r) {
    r.Field("TrafficLightButton", &Level5InventoryActionsTrafficLightButton::TrafficLightButton);
}

}  // namespace game
