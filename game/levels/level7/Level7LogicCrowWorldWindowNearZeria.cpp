/*
 * Activates the fog on a click; the fog's own enabling then starts its fade, so nothing is timed
 * here.
 */
#include "game/levels/level7/Level7LogicCrowWorldWindowNearZeria.h"

#include "game/levels/level7/Level7FogyWindowDrawingPuzzle.h"

namespace game {

void Level7LogicCrowWorldWindowNearZeria::OnMouseClickObject(engine::RaycastHit2D) {
    auto* inventory = Inventory.Get();
    // Without an inventory the carried test is skipped, and only the solved flag can keep the fog
    // away.
    if ((inventory && inventory->Holds(Drawing.Get())) || Level7FogyWindowDrawingPuzzle::FogyWindowPuzzleIsSolved) return;
    if (auto* fog = FogOntheWindow.Get()) fog->SetActive(true);
}

void Level7LogicCrowWorldWindowNearZeria::Reflect(engine::Reflector<Level7LogicCrowWorldWindowNearZeria>& r) {
    using C = Level7LogicCrowWorldWindowNearZeria;
    r.Field("Drawing", &C::Drawing).Field("FogOntheWindow", &C::FogOntheWindow).Field("Inventory", &C::Inventory);
}

}  // namespace game
