#include "game/levels/level1/LogicDrawer.h"

#include "engine/reflect/Reflector.h"
#include "game/inventory/CarriedItemProtocol.h"
#include "game/levels/level1/Level1Staging.h"

namespace game {

void LogicDrawer::OnStarted() {
    inventory = CarriedItemProtocol::Inventory();
    if (!DrawerAnimator) DrawerAnimator = GetComponent<engine::AnimatorComponent>();
}

void LogicDrawer::OnMouseClickObject(engine::RaycastHit2D) {
    auto* inv = inventory.Get();
    if ((inv && inv->inventoryIsFull) || !InteractionIsCompleted) return;
    InteractionIsCompleted = false;
    float length = 0;
    if (auto* animator = DrawerAnimator.Get()) {
        animator->SetTrigger(openDrawer);
        length = animator->GetCurrentAnimatorStateInfo(0).length;
    }
    Level1Staging::Play(drawerOpenSound);
    WaitAndThenDo(length, [this] { InteractionIsCompleted = true; });
}

void LogicDrawer::Reflect(engine::Reflector<LogicDrawer>& r) {
    r.Field("drawerOpenSound", &LogicDrawer::drawerOpenSound)
        .Field("inventory", &LogicDrawer::inventory)
        .Field("DrawerAnimator", &LogicDrawer::DrawerAnimator)
        .Field("InteractionIsCompleted", &LogicDrawer::InteractionIsCompleted);
}

}  // namespace game
