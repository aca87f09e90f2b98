#pragma once
// The piece of the crow drawing that lies in the drawer, drawn through the drawer's sprite mask:
// carried it is fully visible (mask interaction off), put back it is masked again.

#include "game/levels/level1/LogicCrowDrawing.h"

namespace game {

class LogicCrowDrawingPiece1 : public LogicCrowDrawing {
public:
    void OnMouseClickObject(engine::RaycastHit2D hit) override;
    void OnMouseRightClickObject(engine::RaycastHit2D hit) override;

    static void Reflect(engine::Reflector<LogicCrowDrawingPiece1>& r);
};

}  // namespace game
