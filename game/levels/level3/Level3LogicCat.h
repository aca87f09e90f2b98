#pragma once
// The cat of the crow world, the way to the cat world: hidden until the crow-world door has
// opened, it then jumps out (CatAppeares) and is clickable once its appearance has played. A
// click starts the switch to the cat world; a click during a switch is refused by the switch.
// Authored: Cat (inactive until it appears), CatAnimator (disabled; first clip: the appearance),
// CatTail (disabled), CatCollider (disabled).

#include "engine/anim/AnimatorComponent.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/world/ExtendedBehavior.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class Level3LogicCat : public ExtendedBehavior, public IMouseClickActions {
public:
    void OnMouseClickObject(engine::RaycastHit2D hit) override;
    /// Shows the cat and plays its appearance; it is clickable when that has played.
    void CatAppeares();

    engine::Ref<engine::GameObject> Cat;
    engine::Ref<engine::AnimatorComponent> CatAnimator;
    engine::Ref<engine::AnimatorComponent> CatTail;
    engine::Ref<engine::BoxCollider2D> CatCollider;

    static void Reflect(engine::Reflector<Level3LogicCat>& r);
};

}  // namespace game
