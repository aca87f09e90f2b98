#pragma once
// The desk drawer: a click sets "Interaction" (its state machine opens or shuts it) and the next
// click is taken only once the state it was in when clicked has played through.
// Authored: DrawerAnimator.

#include "engine/anim/AnimatorComponent.h"
#include "game/world/ExtendedBehavior.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class Level3LogicDeskDrawer : public ExtendedBehavior, public IMouseClickActions {
public:
    void OnStarted() override { InteractionIsCompleted = true; }
    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    engine::Ref<engine::AnimatorComponent> DrawerAnimator;
    bool InteractionIsCompleted = true;

    static void Reflect(engine::Reflector<Level3LogicDeskDrawer>& r);
};

}  // namespace game
