#pragma once
// The click handler of the light brush lying in Zeri's open hand: taken, the brush's own
// animation in the hand stops; put back, it flies home and the animation starts again at
// "BrushIdle". Authored: Inventory (the scene's when left out), HandAnimator.

#include "engine/anim/AnimatorComponent.h"
#include "game/inventory/CarriedItemPickUp.h"

namespace game {

class Level8LogicLightBrush : public CarriedItemPickUp {
public:
    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    engine::Ref<engine::AnimatorComponent> HandAnimator;

    static void Reflect(engine::Reflector<Level8LogicLightBrush>& r);

protected:
    std::function<void()> DropCompletion() override;
};

}  // namespace game
