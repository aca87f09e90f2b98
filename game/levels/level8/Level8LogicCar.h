#pragma once
// The toy car: its click gives the second part of the mother's painting, which fades into its
// place at once (2 s) and counts there; then the car takes no more clicks.
// Authored: Level8MomPuzzleScript, MomPaintingPart2 (inactive), CarCollider.

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class Level8MomPuzzle;

class Level8LogicCar : public engine::Component, public IMouseClickActions {
public:
    static constexpr float kPartFadeSeconds = 2;

    void OnMouseClickObject(engine::RaycastHit2D hit) override;
    void OnMouseRightClickObject(engine::RaycastHit2D) override {}

    engine::Ref<Level8MomPuzzle> Level8MomPuzzleScript;
    engine::Ref<engine::SpriteRenderer> MomPaintingPart2;
    engine::Ref<engine::Collider2D> CarCollider;

    static void Reflect(engine::Reflector<Level8LogicCar>& r);
};

}  // namespace game
