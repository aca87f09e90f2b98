/*
 * Plays a tape on a click while the power key's flag is set. No record of it is kept here beyond
 * the collider going off and the notes becoming active.
 */
#include "game/levels/level3/Level3LogicTape.h"

namespace game {

void Level3LogicTape::OnMouseClickObject(engine::RaycastHit2D) {
    auto* power = Level3LogicRibbonsPowerKeyInstance.Get();
    if (!power || !power->RibbonsPowerKeyIsOn) return;
    if (auto* c = TapeCollider.Get()) c->enabled(false);
    if (auto* a = TapeAnimator.Get()) a->SetTrigger("Play");
    if (auto* notes = TapeNotes.Get()) notes->SetActive(true);
    // Comes last, so that the puzzle checks with this tape's collider, trigger and notes already
    // changed.
    if (auto* puzzle = Level3TapesPuzzleInstance.Get()) puzzle->CheckPuzzleState();
}

void Level3LogicTape::Reflect(engine::Reflector<Level3LogicTape>& r) {
    using C = Level3LogicTape;
    r.Field("Level3LogicRibbonsPowerKeyInstance", &C::Level3LogicRibbonsPowerKeyInstance)
        .Field("Level3TapesPuzzleInstance", &C::Level3TapesPuzzleInstance)
        .Field("TapeNotes", &C::TapeNotes)
        .Field("TapeCollider", &C::TapeCollider)
        .Field("TapeAnimator", &C::TapeAnimator);
}

}  // namespace game
