/*
 * Looks for a puzzle piece on whatever entered the trigger and puts it back to riding; other
 * objects are ignored.
 */
#include "game/levels/level4/Level4LogicMovingPieceThreshold.h"

#include "engine/object/GameObject.h"
#include "game/levels/level4/Level4LogicMovingPuzzlePiece.h"

namespace game {

void Level4LogicMovingPieceThreshold::OnTriggerEntered(engine::Component& otherCollider) {
    if (auto* piece = otherCollider.gameObject().GetComponent<Level4LogicMovingPuzzlePiece>()) piece->ReturnToLoop();
}

}  // namespace game
