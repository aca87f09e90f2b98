#pragma once
// One of the three balloons of the crow world: once the crow has readied them, a click lights it
// ("LightUpBaloon") and it takes no more clicks; before that a click does nothing.
// Authored: BalloonAnimator, BalloonCollider.

#include "engine/anim/AnimatorComponent.h"
#include "engine/object/Component.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class Level2LogicBalloon : public engine::Component, public IMouseClickActions {
public:
    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    engine::Ref<engine::AnimatorComponent> BalloonAnimator;
    engine::Ref<engine::BoxCollider2D> BalloonCollider;

    static void Reflect(engine::Reflector<Level2LogicBalloon>& r);
};

}  // namespace game
