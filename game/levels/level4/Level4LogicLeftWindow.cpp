/*
 * Fits the carried handle into the window. The click sets the handle's pose, frees the inventory
 * and marks the new state at once; only the window's own retirement waits for the handle's
 * inventory actions to finish.
 */
#include "game/levels/level4/Level4LogicLeftWindow.h"

#include "game/levels/level4/Level4LoginWindowHandle.h"
#include "game/levels/level4/Level4SFXFunctions.h"

namespace game {

void Level4LogicLeftWindow::OnMouseClickObject(engine::RaycastHit2D) {
    auto* inventory = LevelInventoryManager.Get();
    engine::GameObject* handle = WindowHandle.Get();
    // The handle must be the very object being carried; any other click leaves everything
    // untouched, even the sound.
    if (!inventory || !handle || !inventory->inventoryIsFull || inventory->inventoryObject.Get() != handle) return;
    Level4SFXFunctions::PlayOne(&Level4SFXFunctions::FitKnob);
    if (auto* animator = WindowHandleAnimator.Get()) {
        // Picking the handle up stopped its animator, so it has to run again before a state can be
        // played.
        if (!animator->enabled()) animator->enabled(true);
        animator->Play("RotateLeftWindowHandleRight", 0, 1);
    }
    engine::GameObject* place = WindowHandlePlace.Get();
    // The place is optional: without it the handle keeps its pose, and the null passed on below
    // makes it travel to where it already stands.
    if (place) {
        handle->transform().rotation(place->transform().rotation());
        handle->transform().position(place->transform().position());
    }
    // Fitted is fitted: the handle leaves the inventory now, not after its 1 s slide (a right
    // click meanwhile sent it home while it counted as fitted), and answers as the left window's.
    (void)inventory->RemoveObjectFromInventory();
    // HandleState belongs to the class, not to one handle, so no reference to the handle's
    // component is needed here.
    Level4LoginWindowHandle::HandleState = Level4LoginWindowHandle::HandleStates::OnLeftWindow;
    engine::Ref<Level4LogicLeftWindow> self(this);
    // Called when the slide ends, or directly if there are no inventory actions. Both the collider
    // and the component go off, so the window takes no more clicks.
    auto fitted = [self] {
        auto* s = self.Get();
        if (!s) return;
        if (auto* c = s->LeftWindowCollider.Get()) c->enabled(false);
        s->enabled(false);
    };
    if (auto* actions = WindowHandleInventoryActions.Get()) actions->OnRemoveFromInventoryToPosition(place, fitted);
    else fitted();
}

void Level4LogicLeftWindow::Reflect(engine::Reflector<Level4LogicLeftWindow>& r) {
    using C = Level4LogicLeftWindow;
    r.Field("WindowHandle", &C::WindowHandle)
        .Field("WindowHandlePlace", &C::WindowHandlePlace)
        .Field("WindowHandleAnimator", &C::WindowHandleAnimator)
        .Field("LeftWindowCollider", &C::LeftWindowCollider)
        .Field("LevelInventoryManager", &C::LevelInventoryManager)
        .Field("WindowHandleInventoryActions", &C::WindowHandleInventoryActions);
}

}  // namespace game
