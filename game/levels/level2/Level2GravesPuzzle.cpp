/*
 * Decides whether the graves are solved by counting pieces under their target graves afresh at
 * each check, so no running total has to follow the swaps. Once solved, the static flag stops
 * later checks, so the sky and the crow's beat are set off once. Creating the component clears
 * that flag.
 */
#include "game/levels/level2/Level2GravesPuzzle.h"

#include "engine/reflect/Reflector.h"
#include "engine/tween/TweenSystem.h"
#include "game/levels/level2/Level2BaloonsInBackground.h"
#include "game/levels/level2/Level2CameraDirector.h"
#include "game/levels/level2/Level2LogicGrave.h"

namespace game {

void Level2GravesPuzzle::OnCreated() {
    Instance = this;
    GaravesPuzzleSolved = false;
    // The target is the object's own position, so this one-second move shifts nothing.
    LastPositionTween = engine::Tweens::Move(gameObject(), transform().position(), 1).SetEase(engine::Ease::OutExpo);
}

int Level2GravesPuzzle::PlacedPieces() const {
    int placed = 0;
    for (auto& ref : LogicofGraves) {
        auto* piece = ref.Get();
        if (!piece) continue;
        auto* target = piece->TargetGrave.Get();
        // Adds 1 or 0. Without the test on target, a piece with neither target nor parent would
        // match null with null and count as placed.
        placed += target && piece->gameObject().parent() == target;
    }
    return placed;
}

void Level2GravesPuzzle::CheckGraves() {
    if (GaravesPuzzleSolved || PlacedPieces() != kPlacedToSolve) return;
    GaravesPuzzleSolved = true;
    Level2BaloonsInBackground::IncreaseBaloonsParticle();
    if (auto* director = Level2CameraDirector::Instance.Get()) director->CrowAppearance();
}

void Level2GravesPuzzle::Reflect(engine::Reflector<Level2GravesPuzzle>& r) {
    using C = Level2GravesPuzzle;
    r.Field("EmptyFlame", &C::EmptyFlame)
        .Field("FlameHand", &C::FlameHand)
        .Field("LogicofGraves", &C::LogicofGraves)
        .ReadOnly<int>("PlacedPieces", &C::PlacedPieces)
        .ReadOnly<bool>("GaravesPuzzleSolved", &C::solved)
        .Method("CheckGraves", &C::CheckGraves);
}

}  // namespace game
