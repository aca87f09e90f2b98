#pragma once
// Zeri's closed hand, holding the light brush: a click opens it (trigger "OpenHand"), shows the
// open hand for the closed one and lets the brush be clicked; the hand takes no more clicks.
// Right clicks do nothing. Authored: HandAnimator, OpenHand, ClosedHand, HandCollider,
// LightBrushCollider (disabled until the hand opens).

#include "engine/anim/AnimatorComponent.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class Level8LogicZeriHand : public engine::Component, public IMouseClickActions {
public:
    void OnMouseClickObject(engine::RaycastHit2D hit) override;
    void OnMouseRightClickObject(engine::RaycastHit2D) override {}

    engine::Ref<engine::AnimatorComponent> HandAnimator;
    engine::Ref<engine::GameObject> OpenHand;
    engine::Ref<engine::GameObject> ClosedHand;
    engine::Ref<engine::Collider2D> HandCollider;
    engine::Ref<engine::Collider2D> LightBrushCollider;

    static void Reflect(engine::Reflector<Level8LogicZeriHand>& r);
};

}  // namespace game
