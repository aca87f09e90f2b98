/*
 * Adapts the common carried-item behaviour to the handle: its own collider takes the place of
 * paperCollider and its animator stops while it is carried. Nothing here starts the animator
 * again; the left window does that before it asks for the slide onto the place.
 */
#include "game/levels/level4/Level4InventoryActionsWindowHandleActions.h"

#include "engine/anim/AnimatorComponent.h"

namespace game {

void Level4InventoryActionsWindowHandleActions::OnStarted() {
    CarriedItemActions::OnStarted();
    // Set after the base class has started, so the authored collider wins; left empty,
    // paperCollider stays as it was.
    if (WindowHandleCollider) paperCollider = WindowHandleCollider;
}

void Level4InventoryActionsWindowHandleActions::OnAddToInventory() {
    CarriedItemActions::OnAddToInventory();
    if (auto* handle = WindowHandle.Get())
        if (auto* animator = handle->GetComponent<engine::AnimatorComponent>()) animator->enabled(false);
}

void Level4InventoryActionsWindowHandleActions::OnRemoveFromInventoryToPosition(engine::GameObject* target,
                                                                                std::function<void()> executeOnComplete) {
    // Switched on before the journey starts, so the handle answers clicks while it is still
    // sliding.
    if (auto* c = paperCollider.Get()) c->enabled(true);
    // Without a target the journey ends where the handle already stands.
    engine::Vec3 to = target ? target->transform().position() : transform().position();
    TravelTo(to, std::move(executeOnComplete));
}

void Level4InventoryActionsWindowHandleActions::Reflect(engine::Reflector<Level4InventoryActionsWindowHandleActions>& r) {
    r.Field("WindowHandle", &Level4InventoryActionsWindowHandleActions::WindowHandle)
        .Field("WindowHandleCollider", &Level4InventoryActionsWindowHandleActions::WindowHandleCollider);
}

}  // namespace game
