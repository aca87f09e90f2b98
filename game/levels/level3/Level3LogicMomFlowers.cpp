/*
 * Counts opened flowers in one static counter shared by them all; the click that completes the
 * count asks the puzzle for the key.
 */
#include "game/levels/level3/Level3LogicMomFlowers.h"

#include "game/levels/level3/Level3SFXFunctions.h"

namespace game {

void Level3LogicMomFlowers::OnMouseClickObject(engine::RaycastHit2D) {
    Level3SFXFunctions::PlaySound(&Level3SFXFunctions::PlayFlowerBloom);
    ++Level3FlowersPuzzle::NumberOfOpenFlowers;
    if (auto* a = FlowerAnimator.Get()) a->SetBool("Open", true);
    // With its collider off, a flower cannot be clicked and counted twice.
    if (auto* c = FlowerCollider.Get()) c->enabled(false);
    // Equality lets only the completing click through: of seven flowers, the sixth returns here
    // and the seventh goes on.
    if (Level3FlowersPuzzle::NumberOfOpenFlowers != Level3FlowersPuzzle::kFlowers) return;
    if (auto* puzzle = Level3FlowersPuzzleInstance.Get()) puzzle->CatWorldKeyAppearance(FinalPosition, FinalRotation);
}

void Level3LogicMomFlowers::Reflect(engine::Reflector<Level3LogicMomFlowers>& r) {
    using C = Level3LogicMomFlowers;
    r.Field("FinalPosition", &C::FinalPosition)
        .Field("FinalRotation", &C::FinalRotation)
        .Field("FlowerAnimator", &C::FlowerAnimator)
        .Field("FlowerCollider", &C::FlowerCollider)
        .Field("Level3FlowersPuzzleInstance", &C::Level3FlowersPuzzleInstance);
}

}  // namespace game
