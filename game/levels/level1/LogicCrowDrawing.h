#pragma once
// The click handler of a piece of the crow drawing: a left click picks it up, a right click
// while carried puts it back, with the level's paper sounds (LogicPaperSFX). The state stays
// INITIAL; a placed piece is simply no longer clickable.

#include "game/inventory/InventoryManager.h"
#include "game/world/ExtendedBehavior.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class LogicCrowDrawing : public ExtendedBehavior, public IMouseClickActions {
public:
    enum class CrowDrawingState { INITIAL = 0, FINAL_POSITION = 1 };

    void OnStarted() override;
    void OnMouseClickObject(engine::RaycastHit2D hit) override;
    void OnMouseRightClickObject(engine::RaycastHit2D hit) override;

    CrowDrawingState state = CrowDrawingState::INITIAL;
    /// The scene's inventory, found when the piece starts.
    engine::Ref<InventoryManager> inventory;

    static void Reflect(engine::Reflector<LogicCrowDrawing>& r);

protected:
    /// Picks up; true when the inventory took the piece.
    bool PickUp(const engine::RaycastHit2D& hit);
    /// Puts back; `onComplete` runs when the piece is home. True when it was carried.
    bool PutBack(const engine::RaycastHit2D& hit, std::function<void()> onComplete);
};

}  // namespace game
