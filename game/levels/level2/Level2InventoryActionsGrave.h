#pragma once
// A coloured piece of the graves while carried: the common carried-item behaviour (0.8 of its
// size, drawn on "UI", home over 1 s on a put-back) which also records the piece's depth on the
// screen, and records its state again once it is home. A piece is never placed on a target: it
// changes places by a swap (Level2LogicGrave), so a placement only asks the puzzle to check.
// The recorded state keeps the common fields' meaning under the graves' own names
// (InitialPosition, InitialScale, InitialSortingLayerName, ScaleTween, GraveColorCollider).

#include "game/inventory/CarriedItemActions.h"

namespace game {

class Level2InventoryActionsGrave : public CarriedItemActions {
public:
    void OnStarted() override;
    void OnAddToInventory() override;
    void OnRemoveFromInventory(std::function<void()> action) override;
    void OnRemoveFromInventoryToPosition(engine::GameObject* target, std::function<void()> action) override;

    /// Position, scale, sorting layer and screen depth as they are now.
    void RecordState();

    /// The z of the piece's position in the main camera's screen space, at the last record.
    float InitialDistanceToScreen = 0;
    /// The piece is carried (true from the pick-up until it is home or swapped).
    bool UpdatePosition = false;

    static void Reflect(engine::Reflector<Level2InventoryActionsGrave>& r);
};

}  // namespace game
