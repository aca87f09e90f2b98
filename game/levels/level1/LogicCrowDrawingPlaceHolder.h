#pragma once
// Where one piece of the crow drawing goes: left-clicked while its piece is carried, it takes
// the piece, which travels onto it; on arrival the drawer's piece leaves the drawer's hierarchy
// and the puzzle counts the piece. Clicks with another piece or none are ignored.
// Authored: paper (the piece it accepts).

#include "game/inventory/InventoryManager.h"
#include "game/levels/level1/PaperPuzzle.h"
#include "game/world/ExtendedBehavior.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class LogicCrowDrawingPlaceHolder : public ExtendedBehavior, public IMouseClickActions {
public:
    void OnStarted() override;
    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    /// Found when it starts.
    engine::Ref<InventoryManager> inventory;
    engine::Ref<PaperPuzzle> paperPuzzle;
    engine::Ref<engine::GameObject> paper;

    static void Reflect(engine::Reflector<LogicCrowDrawingPlaceHolder>& r);
};

}  // namespace game
