#pragma once
// A pinwheel that turns: a click turns it a quarter to the left over 1 s (its pink wing Right, Up,
// Left, Down, Right...) with the pin sound, and asks the puzzle at the end of the turn; clicks
// during its own turn are ignored, and a pinwheel that completed the solution stays still.
// Authored: Level3PinsPuzzleInstance. PinkWingDirection comes from the puzzle when it starts.

#include "game/levels/level3/Level3PinsPuzzle.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class Level3LogicPin : public engine::Component, public IMouseClickActions {
public:
    static constexpr float kTurnSeconds = 1;

    void OnStarted() override { RotationIsAllowed = true; }
    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    Level3PinsPuzzle::Direction PinkWingDirection = Level3PinsPuzzle::Direction::Right;
    engine::Ref<Level3PinsPuzzle> Level3PinsPuzzleInstance;
    bool RotationIsAllowed = true;

    static void Reflect(engine::Reflector<Level3LogicPin>& r);
};

}  // namespace game
