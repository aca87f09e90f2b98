#pragma once
// The hand of a stone clock: each click moves it one place on (past HandLimit back to the first)
// and turns it there over 1 s the shortest way; clicks during the turn are ignored. A hand counts
// as set only once a click has brought it onto HandTargetState, even when it starts there.
// Authored: Level5StoneClocksPuzzleInstance, HandInitialState, HandTargetState, HandCollider,
// HandLimit, HandleStatesRotation (degrees about the view axis, one per place).

#include "engine/math/Vec.h"
#include "engine/object/Component.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/levels/level5/Level5StoneClocksPuzzle.h"
#include "game/world/IMouseClickActions.h"

#include <vector>

namespace game {

class Level5LogicClockHand : public engine::Component, public IMouseClickActions {
public:
    /// Seconds of one turn.
    static constexpr float kTurnSeconds = 1;

    void OnStarted() override;
    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    /// Moves on one place and checks the target, as a click does, without turning the hand.
    void GoToNextState();

    engine::Ref<Level5StoneClocksPuzzle> Level5StoneClocksPuzzleInstance;
    ClockState HandInitialState = ClockState::State1;
    ClockState HandTargetState = ClockState::State1;
    engine::Ref<engine::CircleCollider2D> HandCollider;
    int HandLimit = 0;
    std::vector<float> HandleStatesRotation = std::vector<float>(5, 0.f);
    bool HandInOnTarget = false;

    static void Reflect(engine::Reflector<Level5LogicClockHand>& r);

private:
    void NextState();
    void CheckTarget();
    void Rotate();

    ClockState HandState = ClockState::State1;
    bool RotationIsAllowed = true;
    engine::Vec3 Rotation{};
};

}  // namespace game
