#include "game/levels/level3/Level3LogicDeskDrawer.h"

#include "game/levels/kit/Staging.h"

namespace game {

void Level3LogicDeskDrawer::OnMouseClickObject(engine::RaycastHit2D) {
    if (!InteractionIsCompleted) return;
    InteractionIsCompleted = false;
    auto* drawer = DrawerAnimator.Get();
    if (drawer) drawer->SetTrigger("Interaction");
    // Read at once, so it is the state the drawer was in when clicked (the trigger acts later).
    WaitAndThenDo(Staging::CurrentStateLength(drawer), [this] { InteractionIsCompleted = true; });
}

void Level3LogicDeskDrawer::Reflect(engine::Reflector<Level3LogicDeskDrawer>& r) {
    r.Field("DrawerAnimator", &Level3LogicDeskDrawer::DrawerAnimator).Field("InteractionIsCompleted", &Level3LogicDeskDrawer::InteractionIsCompleted);
}

}  // namespace game
