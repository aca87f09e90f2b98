/*
 * Serves two phases with one click handler: seating the carried button, then pushing it. The
 * puzzle's static flag divides them; the seating click sets it and later clicks read it. The
 * carried button is tested first, so seating takes precedence over pushing.
 */
#include "game/levels/level5/Level5LogicTrafficLight.h"

#include "engine/object/GameObject.h"
#include "game/levels/kit/Staging.h"
#include "game/levels/level5/Level5InventoryActionsTrafficLightButton.h"
#include "game/levels/level5/Level5SFXFunctions.h"
#include "game/levels/level5/Level5TrafficLightPuzzle.h"

namespace game {

void Level5LogicTrafficLight::OnFirstEnabled() {
    if (!Inventory) Inventory = Staging::Find<InventoryManager>();
}

void Level5LogicTrafficLight::OnMouseClickObject(engine::RaycastHit2D) {
    auto* inventory = Inventory.Get();
    engine::GameObject* button = TrafficLightButton.Get();
    if (inventory && inventory->Holds(button)) {
        (void)inventory->RemoveObjectFromInventory();
        // The button has left the inventory and hangs under the light before the glide to its
        // place begins.
        button->SetParent(&gameObject(), true);
        // From here on the flag means that the button is seated, not that the light has been
        // pushed. It is set even if no inventory action is there to move the button.
        Level5TrafficLightPuzzle::TrafficLightPuzzleIsSolved = true;
        if (auto* actions = TrafficLightButtonInventoryAction.Get())
            actions->OnRemoveFromInventoryToPosition(TrafficLightButtonPosition.Get(), {});
        // Leaves here so that the click which seats the button does not push it as well.
        return;
    }
    if (!Level5TrafficLightPuzzle::TrafficLightPuzzleIsSolved) return;
    Level5SFXFunctions::PlayOne(&Level5SFXFunctions::ButtonClick);
    if (auto* puzzle = Level5TrafficLightPuzzleInstance.Get()) puzzle->TrafficLightButtonIsPushed();
}

void Level5LogicTrafficLight::Reflect(engine::Reflector<Level5LogicTrafficLight>& r) {
    using C = Level5LogicTrafficLight;
    r.Field("TrafficLightButton", &C::TrafficLightButton)
        .Field("TrafficLightButtonPosition", &C::TrafficLightButtonPosition)
        .Field("Level5TrafficLightPuzzleInstance", &C::Level5TrafficLightPuzzleInstance)
        .Field("TrafficLightButtonInventoryAction", &C::TrafficLightButtonInventoryAction)
        .Field("Inventory", &C::Inventory);
}

}  // namespace game
