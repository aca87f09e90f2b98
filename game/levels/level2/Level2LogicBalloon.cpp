/*
 * Lights a balloon on a click, provided the puzzle exists and has marked the balloons as ready,
 * then asks the puzzle to check them.
 */
#include "game/levels/level2/Level2LogicBalloon.h"

#include "engine/reflect/Reflector.h"
#include "game/levels/level2/Level2BalloonsPuzzle.h"

namespace game {

void Level2LogicBalloon::OnMouseClickObject(engine::RaycastHit2D) {
    auto* puzzle = Level2BalloonsPuzzle::Instance.Get();
    if (!puzzle || !puzzle->BalloonsAreReady) return;
    // Switching the collider off is what stops further clicks; no separate flag records that the
    // balloon is lit.
    if (auto* c = BalloonCollider.Get()) c->enabled(false);
    if (auto* a = BalloonAnimator.Get()) a->SetTrigger("LightUpBaloon");
    puzzle->CheckBalloons();
}

void Level2LogicBalloon::Reflect(engine::Reflector<Level2LogicBalloon>& r) {
    r.Field("BalloonAnimator", &Level2LogicBalloon::BalloonAnimator).Field("BalloonCollider", &Level2LogicBalloon::BalloonCollider);
}

}  // namespace game
