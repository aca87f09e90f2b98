#pragma once
// A goo blob: a click takes one off the goo counter, plays "Disappear" and turns the blob's
// collider off so it counts once. Authored: GooCollider, GooAnimator.

#include "engine/anim/AnimatorComponent.h"
#include "engine/object/Component.h"
#include "engine/physics/Collider2D.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class LogicGoo : public engine::Component, public IMouseClickActions {
public:
    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    engine::Ref<engine::Collider2D> GooCollider;
    engine::Ref<engine::AnimatorComponent> GooAnimator;

    static void Reflect(engine::Reflector<LogicGoo>& r);
};

}  // namespace game
