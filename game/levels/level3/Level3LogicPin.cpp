/*
 * Turns a pinwheel while keeping two records of where it points: the drawn angle, moved by the
 * tween, and PinkWingDirection, read by the puzzle. RotationIsAllowed locks it from the click to
 * the end of the turn.
 */
#include "game/levels/level3/Level3LogicPin.h"

#include "engine/tween/TweenSystem.h"
#include "game/levels/level3/Level3SFXFunctions.h"

#include <cmath>

namespace game {

void Level3LogicPin::OnMouseClickObject(engine::RaycastHit2D) {
    if (!RotationIsAllowed) return;
    RotationIsAllowed = false;
    Level3SFXFunctions::PlaySound(&Level3SFXFunctions::PlaySelectPin);
    // Keeps the target below a full circle: drawn at 270, the sum is 360 and the target 0.
    const float target = std::fmod(transform().eulerAngles().z + 90.f, 360.f);
    // The direction changes at the click: a pinwheel still turning already counts with its new one.
    PinkWingDirection = static_cast<Level3PinsPuzzle::Direction>((static_cast<int>(PinkWingDirection) + 90) % 360);
    engine::Ref<Level3LogicPin> self(this);
    engine::Tweens::Rotate(gameObject(), {0, 0, target}, kTurnSeconds).OnComplete([self] {
        auto* pin = self.Get();
        if (!pin) return;
        auto* puzzle = pin->Level3PinsPuzzleInstance.Get();
        // An unsolved or missing puzzle opens the lock again.
        if (!puzzle || !puzzle->CheckIfPinsAreInTheRightOrder()) pin->RotationIsAllowed = true;
    });
}

void Level3LogicPin::Reflect(engine::Reflector<Level3LogicPin>& r) {
    r.Field("PinkWingDirection", &Level3LogicPin::PinkWingDirection)
        .Field("Level3PinsPuzzleInstance", &Level3LogicPin::Level3PinsPuzzleInstance)
        .Field("RotationIsAllowed", &Level3LogicPin::RotationIsAllowed);
}

}  // namespace game
