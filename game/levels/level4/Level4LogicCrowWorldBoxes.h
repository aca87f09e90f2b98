#pragma once
// A box standing in the new home: each click opens it (BoxAnimator, disabled until then) with its
// sound and, where ink lies on it, makes the ink vanish. Authored: BoxAnimator, InkAnimator (optional).

#include "engine/anim/AnimatorComponent.h"
#include "engine/object/Component.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class Level4LogicCrowWorldBoxes : public engine::Component, public IMouseClickActions {
public:
    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    engine::Ref<engine::AnimatorComponent> BoxAnimator;
    engine::Ref<engine::AnimatorComponent> InkAnimator;

    static void Reflect(engine::Reflector<Level4LogicCrowWorldBoxes>& r);
};

}  // namespace game
