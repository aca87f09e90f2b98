/*
 * Ties the hand's animator to the base class's pick-up and put-back: a successful pick-up disables
 * it, and the completion returned for a drop enables it again.
 */
#include "game/levels/level8/Level8LogicLightBrush.h"

#include "engine/reflect/Reflector.h"

namespace game {

void Level8LogicLightBrush::OnMouseClickObject(engine::RaycastHit2D hit) {
    // A refused pick-up leaves the hand's animation running.
    if (!PickUp(hit)) return;
    if (auto* a = HandAnimator.Get()) a->enabled(false);
}

std::function<void()> Level8LogicLightBrush::DropCompletion() {
    return [animator = HandAnimator] {
        if (auto* a = animator.Get()) {
            a->enabled(true);
            a->Play("BrushIdle");
        }
    };
}

void Level8LogicLightBrush::Reflect(engine::Reflector<Level8LogicLightBrush>& r) {
    r.Field("HandAnimator", &Level8LogicLightBrush::HandAnimator);
}

}  // namespace game
