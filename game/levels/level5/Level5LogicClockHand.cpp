/*
 * Keeps the hand's logical place apart from its visible angle. A click locks the hand, advances
 * the place, tells the puzzle if the target is reached, and only then starts the turn, whose
 * completion unlocks it. The puzzle is therefore asked before the hand is seen to arrive.
 */
#include "game/levels/level5/Level5LogicClockHand.h"

#include "engine/object/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/AuthoringError.h"

namespace game {

void Level5LogicClockHand::OnStarted() {
    RotationIsAllowed = true;
    // Cleared without calling CheckTarget, so a hand that starts on its target is not reported to
    // the puzzle.
    HandInOnTarget = false;
    HandState = HandInitialState;
    Rotate();
}

void Level5LogicClockHand::OnMouseClickObject(engine::RaycastHit2D) {
    if (!RotationIsAllowed) return;
    RotationIsAllowed = false;
    NextState();
    CheckTarget();
    Rotate();
}

// The angle stays behind the place until the next click, which advances once more and turns
// straight to that later place.
void Level5LogicClockHand::GoToNextState() {
    NextState();
    CheckTarget();
}

void Level5LogicClockHand::NextState() {
    // HandLimit is the last index, not the number of places: with 3 the hand goes 0, 1, 2, 3 and
    // back to 0, four places in all.
    int next = static_cast<int>(HandState) + 1;
    HandState = static_cast<ClockState>(next > HandLimit ? 0 : next);
}

void Level5LogicClockHand::CheckTarget() {
    // The flag is updated before the puzzle is asked. Moving off the target clears it without a
    // call to the puzzle.
    HandInOnTarget = HandState == HandTargetState;
    if (!HandInOnTarget) return;
    if (auto* puzzle = Level5StoneClocksPuzzleInstance.Get()) puzzle->CheckHandsState();
}

void Level5LogicClockHand::Rotate() {
    const auto index = static_cast<std::size_t>(HandState);
    if (index >= HandleStatesRotation.size()) {
        // No tween will start to unlock the hand, so it is unlocked before the throw; otherwise
        // later clicks would be ignored. With five angles, index 5 ends here and is reported as
        // place 6.
        RotationIsAllowed = true;
        throw AuthoringError("HandleStatesRotation has no angle for place " + std::to_string(index + 1) + " of " +
                             gameObject().name());
    }
    Rotation = {0, 0, HandleStatesRotation[index]};
    engine::Ref<Level5LogicClockHand> self(this);
    engine::Tweens::Rotate(gameObject(), Rotation, kTurnSeconds).OnComplete([self] {
        if (auto* s = self.Get()) s->RotationIsAllowed = true;
    });
}

void Level5LogicClockHand::Reflect(engine::Reflector<Level5LogicClockHand>& r) {
    using C = Level5LogicClockHand;
    r.Field("Level5StoneClocksPuzzleInstance", &C::Level5StoneClocksPuzzleInstance)
        .Field("HandInitialState", &C::HandInitialState)
        .Field("HandTargetState", &C::HandTargetState)
        .Field("HandCollider", &C::HandCollider)
        .Field("HandLimit", &C::HandLimit)
        .Field("HandleStatesRotation", &C::HandleStatesRotation)
        .Field("HandInOnTarget", &C::HandInOnTarget)
        .Field("HandState", &C::HandState)
        .Field("RotationIsAllowed", &C::RotationIsAllowed)
        .Method("GoToNextState", &C::GoToNextState);
}

}  // namespace game
