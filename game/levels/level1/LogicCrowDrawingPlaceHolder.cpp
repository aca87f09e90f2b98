/*
 * Accepts one particular drawing piece and reports its arrival. A click hands the piece and two
 * callbacks to CarriedItemProtocol::PlaceOn, one for the drop sound and one that reparents the
 * drawer's piece and then adds to PaperPuzzle's count.
 */
#include "game/levels/level1/LogicCrowDrawingPlaceHolder.h"

#include "engine/reflect/Reflector.h"
#include "game/inventory/CarriedItemProtocol.h"
#include "game/levels/kit/Staging.h"
#include "game/levels/level1/LogicCrowDrawingPiece1.h"
#include "game/levels/level1/LogicPaperSFX.h"

namespace game {

void LogicCrowDrawingPlaceHolder::OnStarted() {
    inventory = CarriedItemProtocol::Inventory();
    paperPuzzle = Staging::Find<PaperPuzzle>();
}

void LogicCrowDrawingPlaceHolder::OnMouseClickObject(engine::RaycastHit2D) {
    // Both references are copied so that the arrival callback does not depend on this placeholder.
    engine::Ref<engine::GameObject> piece = paper;
    engine::Ref<PaperPuzzle> puzzle = paperPuzzle;
    CarriedItemProtocol::PlaceOn(
        gameObject(), paper.Get(),
        [] {
            if (auto* sfx = LogicPaperSFX::instance.Get()) sfx->PlayDropAudio();
        },
        [piece, puzzle] {
            // Moves the piece up one level, from child of the drawer to its sibling.
            // PaperPuzzle::NextNeededObject relies on this: a placed piece still under the drawer
            // would keep pointing the player back to it.
            if (auto* p = piece.Get(); p && p->GetComponent<LogicCrowDrawingPiece1>() && p->parent())
                p->SetParent(p->parent()->parent());
            if (auto* pz = puzzle.Get()) pz->addToNumberOfPapersInPlace();
        });
}

void LogicCrowDrawingPlaceHolder::Reflect(engine::Reflector<LogicCrowDrawingPlaceHolder>& r) {
    r.Field("inventory", &LogicCrowDrawingPlaceHolder::inventory)
        .Field("paperPuzzle", &LogicCrowDrawingPlaceHolder::paperPuzzle)
        .Field("paper", &LogicCrowDrawingPlaceHolder::paper);
}

}  // namespace game
