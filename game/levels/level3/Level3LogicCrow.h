#pragma once
// The crow of the cat world, the way back to the crow world: hidden until the cat-world door has
// opened, it flies in (CrowAppeares) and is clickable once that has played. A click starts the
// switch to the crow world. A carried wheel or tape shows its crow copy there by itself
// (TwoWorldCarriedItemActions), for every switch, Space's too.
// Authored: Crow (inactive until it appears), CrowAnimator (first clip: the appearance),
// CrowCollider (disabled).

#include "engine/anim/AnimatorComponent.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/world/ExtendedBehavior.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class Level3LogicCrow : public ExtendedBehavior, public IMouseClickActions {
public:
    void OnMouseClickObject(engine::RaycastHit2D hit) override;
    /// Shows the crow; it is clickable once its appearance has played.
    void CrowAppeares();

    engine::Ref<engine::GameObject> Crow;
    engine::Ref<engine::AnimatorComponent> CrowAnimator;
    engine::Ref<engine::BoxCollider2D> CrowCollider;

    static void Reflect(engine::Reflector<Level3LogicCrow>& r);
};

}  // namespace game
