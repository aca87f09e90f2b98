#pragma once
// The power of the room: the wheel in its place in the fountain's electric box, and the box
// switched on. Solved, the fountain runs and the lamps are connected; the desk's power key works
// only from then on. Authored: CeilingLampAnimator, GroundLampAnimator (trigger "PowerIsConnected"),
// FountainWater (inactive until powered).

#include "engine/anim/AnimatorComponent.h"
#include "engine/object/Component.h"

namespace game {

class Level3WheelPuzzle : public engine::Component {
public:
    /// Set when it starts.
    static inline engine::Ref<Level3WheelPuzzle> Instance;

    void OnStarted() override;
    /// The fountain runs and both lamps are connected.
    void WheelPuzzleIsSolved();

    engine::Ref<engine::AnimatorComponent> CeilingLampAnimator;
    engine::Ref<engine::AnimatorComponent> GroundLampAnimator;
    engine::Ref<engine::GameObject> FountainWater;
    bool WheelIsInRightPlace = false;
    bool ElectricBoxIsOn = false;

    static void Reflect(engine::Reflector<Level3WheelPuzzle>& r);
};

}  // namespace game
