#pragma once
// A piece of the graves (a coloured flame, or the colourless empty one) on its place, a grave or
// the statue's hand, which is its parent. With nothing carried a click picks a coloured piece up;
// with a piece carried a click swaps the two: the carried piece lands here at once and this one
// moves over 1 s to where the carried one was taken (or, when the carried piece came from the hand
// while the empty flame stands on a grave, to the empty flame, which then counts as in the hand
// and takes no more clicks). A right click while carried puts the piece back. A solved puzzle, or
// a click during another swap's move with a piece carried, moves nothing.
// Authored: TargetGrave (the place it belongs on).

#include "engine/physics/Physics2D.h"
#include "game/inventory/InventoryManager.h"
#include "game/levels/level2/Level2InventoryActionsGrave.h"
#include "game/world/ExtendedBehavior.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class Level2LogicGrave : public ExtendedBehavior, public IMouseClickActions {
public:
    /// Seconds of a swapped piece's move.
    static constexpr float kMoveSeconds = 1;

    void OnFirstEnabled() override;
    void OnMouseClickObject(engine::RaycastHit2D hit) override;
    void OnMouseRightClickObject(engine::RaycastHit2D hit) override;

    engine::Ref<engine::GameObject> TargetGrave;
    /// The scene's inventory, found when first enabled.
    engine::Ref<InventoryManager> Inventory;

    Level2InventoryActionsGrave* Actions() const { return GetComponent<Level2InventoryActionsGrave>(); }

    static void Reflect(engine::Reflector<Level2LogicGrave>& r);

private:
    void PickUp(const engine::RaycastHit2D& hit);
    /// This piece is S, `carried` is C.
    void SwapWith(Level2LogicGrave& carried);
    engine::Routine PutAtEndOfFrame(engine::Ref<engine::GameObject> piece, engine::Vec3 at);
};

}  // namespace game
