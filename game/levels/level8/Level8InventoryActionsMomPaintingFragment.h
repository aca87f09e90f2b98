#pragma once
// A part of the mother's painting carried: it shrinks to 0.8, draws on "UI" and sounds its
// pick-up; put back it returns to the crow world's layer and flies home; given to the mother it
// flies to its own place in the painting (finalPosition), growing to scale 1, and counts there.
// Authored: finalPosition, Level8MomPuzzleScript (PaintingFragmenthCollider is its own collider).

#include "game/inventory/CarriedItemActions.h"

namespace game {

class Level8MomPuzzle;

class Level8InventoryActionsMomPaintingFragment : public CarriedItemActions {
public:
    void OnFirstEnabled() override;
    void OnStarted() override {}

    void OnAddToInventory() override;
    void OnRemoveFromInventory(std::function<void()> executeOnComplete) override;
    /// The target is ignored: the part always goes to finalPosition.
    void OnRemoveFromInventoryToPosition(engine::GameObject* target, std::function<void()> executeOnComplete) override;

    void CheckInitialState() { RecordInitialState(); }

    engine::Ref<engine::GameObject> finalPosition;
    engine::Ref<Level8MomPuzzle> Level8MomPuzzleScript;
    engine::Ref<engine::Collider2D> PaintingFragmenthCollider;

    static void Reflect(engine::Reflector<Level8InventoryActionsMomPaintingFragment>& r);
};

}  // namespace game
