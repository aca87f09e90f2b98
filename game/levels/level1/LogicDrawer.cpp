/*
 * Opens the drawer on a click and uses InteractionIsCompleted as a lock while the animation runs.
 * The lock is taken before the trigger and released by a timed callback.
 */
#include "game/levels/level1/LogicDrawer.h"

#include "engine/reflect/Reflector.h"
#include "game/inventory/CarriedItemProtocol.h"
#include "game/levels/kit/Staging.h"

namespace game {

void LogicDrawer::OnStarted() {
    inventory = CarriedItemProtocol::Inventory();
    // An animator that is already set is kept; the drawer's own is only the fallback.
    if (!DrawerAnimator) DrawerAnimator = GetComponent<engine::AnimatorComponent>();
}

void LogicDrawer::OnMouseClickObject(engine::RaycastHit2D) {
    auto* inv = inventory.Get();
    // Full hands block the click, but a missing inventory does not.
    if ((inv && inv->inventoryIsFull) || !InteractionIsCompleted) return;
    InteractionIsCompleted = false;
    auto* animator = DrawerAnimator.Get();
    if (animator) animator->SetTrigger(openDrawer);
    // The length is read right after the trigger is set, and it alone decides how long clicks are
    // refused: 1.5 means 1.5 s.
    float length = Staging::CurrentStateLength(animator);
    Staging::Play(drawerOpenSound);
    WaitAndThenDo(length, [this] { InteractionIsCompleted = true; });
}

void LogicDrawer::Reflect(engine::Reflector<LogicDrawer>& r) {
    r.Field("drawerOpenSound", &LogicDrawer::drawerOpenSound)
        .Field("inventory", &LogicDrawer::inventory)
        .Field("DrawerAnimator", &LogicDrawer::DrawerAnimator)
        .Field("InteractionIsCompleted", &LogicDrawer::InteractionIsCompleted);
}

}  // namespace game
