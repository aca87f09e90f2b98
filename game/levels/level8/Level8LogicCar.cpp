/*
 * Answers a click with the whole reward at once: the part is shown and counted, the sound plays
 * and the car's collider is switched off, with a missing reference skipping only its own step.
 */
#include "game/levels/level8/Level8LogicCar.h"

#include "engine/reflect/Reflector.h"
#include "game/levels/kit/Staging.h"
#include "game/levels/level8/Level8MomPuzzle.h"
#include "game/levels/level8/Level8SFXFunctions.h"

namespace game {

void Level8LogicCar::OnMouseClickObject(engine::RaycastHit2D) {
    auto* part = MomPaintingPart2.Get();
    if (auto fade = Staging::FadeSpriteAlpha(part, 0, 1, kPartFadeSeconds)) fade.SetEase(engine::Ease::OutCirc).SetAutoKill(false);
    if (part) part->gameObject().SetActive(true);
    // Counted at the click, when the 2 s fade has only begun.
    if (auto* puzzle = Level8MomPuzzleScript.Get()) puzzle->CheckMomPuzzleState();
    Level8SFXFunctions::PlayOne(&Level8SFXFunctions::PlayPaperFigPut);
    if (auto* c = CarCollider.Get()) c->enabled(false);
}

void Level8LogicCar::Reflect(engine::Reflector<Level8LogicCar>& r) {
    using C = Level8LogicCar;
    r.Field("Level8MomPuzzleScript", &C::Level8MomPuzzleScript)
        .Field("MomPaintingPart2", &C::MomPaintingPart2)
        .Field("CarCollider", &C::CarCollider);
}

}  // namespace game
