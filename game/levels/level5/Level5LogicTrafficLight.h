#pragma once
// The traffic light of the cat world: clicked while its button is carried, the button is seated
// on it (it glides onto TrafficLightButtonPosition and stays, a child of the light); once seated,
// each click pushes it. Otherwise a click does nothing. The inventory is the scene's, found when
// first enabled. Authored: TrafficLightButton, TrafficLightButtonPosition,
// Level5TrafficLightPuzzleInstance, TrafficLightButtonInventoryAction.

#include "engine/object/Component.h"
#include "game/inventory/InventoryManager.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class Level5InventoryActionsTrafficLightButton;
class Level5TrafficLightPuzzle;

class Level5LogicTrafficLight : public engine::Component, public IMouseClickActions {
public:
    void OnFirstEnabled() override;
    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    engine::Ref<engine::GameObject> TrafficLightButton;
    engine::Ref<engine::GameObject> TrafficLightButtonPosition;
    engine::Ref<Level5TrafficLightPuzzle> Level5TrafficLightPuzzleInstance;
    engine::Ref<Level5InventoryActionsTrafficLightButton> TrafficLightButtonInventoryAction;
    engine::Ref<InventoryManager> Inventory;

    static void Reflect(engine::Reflector<Level5LogicTrafficLight>& r);
};

}  // namespace game
