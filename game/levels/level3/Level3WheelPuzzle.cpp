/*
 * Holds the two power flags and switches on the fountain and lamps. WheelPuzzleIsSolved does not
 * test the flags, so its caller must do so first.
 */
#include "game/levels/level3/Level3WheelPuzzle.h"

namespace game {

void Level3WheelPuzzle::OnStarted() {
    // Until this runs, Instance does not refer to this component. The flags are cleared here too,
    // so authored values for them do not survive the start.
    Instance = this;
    WheelIsInRightPlace = false;
    ElectricBoxIsOn = false;
}

void Level3WheelPuzzle::WheelPuzzleIsSolved() {
    if (auto* water = FountainWater.Get()) water->SetActive(true);
    if (auto* a = CeilingLampAnimator.Get()) a->SetTrigger("PowerIsConnected");
    if (auto* a = GroundLampAnimator.Get()) a->SetTrigger("PowerIsConnected");
}

void Level3WheelPuzzle::Reflect(engine::Reflector<Level3WheelPuzzle>& r) {
    using C = Level3WheelPuzzle;
    r.Field("CeilingLampAnimator", &C::CeilingLampAnimator)
        .Field("GroundLampAnimator", &C::GroundLampAnimator)
        .Field("FountainWater", &C::FountainWater)
        .Field("WheelIsInRightPlace", &C::WheelIsInRightPlace)
        .Field("ElectricBoxIsOn", &C::ElectricBoxIsOn);
}

}  // namespace game
