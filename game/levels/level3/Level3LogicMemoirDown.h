#pragma once
// The memoir lying closed on the desk: a click stands it up, open ("up"), and from then on the
// open memoir answers instead. Authored: MemoirAnimator, MemoirUpCollider (disabled until then).

#include "engine/anim/AnimatorComponent.h"
#include "engine/physics/Collider2D.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class Level3LogicMemoirDown : public engine::Component, public IMouseClickActions {
public:
    void OnStarted() override;
    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    engine::Ref<engine::AnimatorComponent> MemoirAnimator;
    engine::Ref<engine::Collider2D> MemoirUpCollider;

    static void Reflect(engine::Reflector<Level3LogicMemoirDown>& r);

private:
    engine::Ref<engine::Collider2D> ownCollider_;
};

}  // namespace game
