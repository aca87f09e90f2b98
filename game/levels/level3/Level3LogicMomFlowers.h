#pragma once
// One of the seven flowers: a click opens it (boolean "Open") with the bloom sound, for good; the
// seventh opened brings out the key at this flower's FinalPosition and FinalRotation.
// Authored: FinalPosition (world), FinalRotation (Euler degrees), FlowerAnimator, FlowerCollider,
// Level3FlowersPuzzleInstance.

#include "engine/anim/AnimatorComponent.h"
#include "engine/physics/Collider2D.h"
#include "game/levels/level3/Level3FlowersPuzzle.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class Level3LogicMomFlowers : public engine::Component, public IMouseClickActions {
public:
    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    engine::Vec3 FinalPosition{};
    engine::Vec3 FinalRotation{};
    engine::Ref<engine::AnimatorComponent> FlowerAnimator;
    engine::Ref<engine::Collider2D> FlowerCollider;
    engine::Ref<Level3FlowersPuzzle> Level3FlowersPuzzleInstance;

    static void Reflect(engine::Reflector<Level3LogicMomFlowers>& r);
};

}  // namespace game
