/*
 * Fits the shared carrying behaviour to the brush by choosing its collider, its layer on return
 * and a placing without flight, leaving the rest to CarriedItemActions.
 */
#include "game/levels/level8/Level8InventoryActionsLightBrush.h"

#include "engine/object/Layers.h"
#include "engine/reflect/Reflector.h"

namespace game {

void Level8InventoryActionsLightBrush::OnFirstEnabled() {
    LightBrushCollider = GetComponent<engine::Collider2D>();
    // The inherited paperCollider is pointed at the brush's own collider before the home is
    // recorded.
    paperCollider = LightBrushCollider;
    CheckInitialState();
}

void Level8InventoryActionsLightBrush::OnRemoveFromInventory(std::function<void()> executeOnComplete) {
    gameObject().layer(engine::Layers::NameToLayer("CROW"));
    CarriedItemActions::OnRemoveFromInventory(std::move(executeOnComplete));
}

void Level8InventoryActionsLightBrush::OnRemoveFromInventoryToPosition(engine::GameObject*, std::function<void()> executeOnComplete) {
    PlaceWithoutMove(nullptr, executeOnComplete);
}

void Level8InventoryActionsLightBrush::Reflect(engine::Reflector<Level8InventoryActionsLightBrush>& r) {
    r.Field("LightBrushCollider", &Level8InventoryActionsLightBrush::LightBrushCollider);
}

}  // namespace game
