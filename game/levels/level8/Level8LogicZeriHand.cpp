/*
 * Swaps the closed hand for the open one and passes clickability from the hand to the brush.
 */
#include "game/levels/level8/Level8LogicZeriHand.h"

#include "engine/reflect/Reflector.h"

namespace game {

void Level8LogicZeriHand::OnMouseClickObject(engine::RaycastHit2D) {
    if (auto* a = HandAnimator.Get()) a->SetTrigger("OpenHand");
    if (auto* open = OpenHand.Get()) open->SetActive(true);
    if (auto* closed = ClosedHand.Get()) closed->SetActive(false);
    // Turning this collider off as the brush's goes on makes the opening a single event. Every
    // reference is tested separately, so a missing one skips its own step alone.
    if (auto* c = HandCollider.Get()) c->enabled(false);
    if (auto* c = LightBrushCollider.Get()) c->enabled(true);
}

void Level8LogicZeriHand::Reflect(engine::Reflector<Level8LogicZeriHand>& r) {
    using C = Level8LogicZeriHand;
    r.Field("HandAnimator", &C::HandAnimator)
        .Field("OpenHand", &C::OpenHand)
        .Field("ClosedHand", &C::ClosedHand)
        .Field("HandCollider", &C::HandCollider)
        .Field("LightBrushCollider", &C::LightBrushCollider);
}

}  // namespace game
