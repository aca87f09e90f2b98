/*
 * Routes a click by the static HandleState, which instances of this class share: on the right
 * window it toggles the open-window object or, with the stick carried, starts the knock-off; on
 * the left window it swaps the open and closed objects; once dropped it becomes a carried-item
 * pick-up. The knock-off finishes in a callback, and only there does the state move to Dropped.
 * Nothing in these methods sets OnLeftWindow; they only react to it.
 */
#include "game/levels/level4/Level4LoginWindowHandle.h"

#include "game/inventory/CarriedItemProtocol.h"
#include "game/levels/level4/Level4SFXFunctions.h"

namespace game {

// The state is static and outlives the scene's objects, so without this a replayed level would
// begin with the handle where the last run left it.
void Level4LoginWindowHandle::OnStarted() { HandleState = HandleStates::OnRightWindow; }

void Level4LoginWindowHandle::Toggle(engine::GameObject* go) {
    if (go) go->SetActive(!go->activeSelf());
}

void Level4LoginWindowHandle::OnMouseClickObject(engine::RaycastHit2D hit) {
    switch (HandleState) {
        case HandleStates::OnRightWindow: return OnRightWindowClicked();
        case HandleStates::OnLeftWindow: return OnLeftWindowClicked();
        case HandleStates::Dropped:
            (void)CarriedItemProtocol::PickUp(gameObject(), hit, LevelInventoryManager.Get(), WindowHandleInventoryActions.Get());
            return;
    }
}

void Level4LoginWindowHandle::OnRightWindowClicked() {
    auto* inventory = LevelInventoryManager.Get();
    auto* stick = WoodenStickInventoryActions.Get();
    // WoodenStick is tested for null as well, because an unset stick would compare equal to an
    // empty inventory slot.
    if (inventory && stick && inventory->inventoryIsFull && WoodenStick && inventory->inventoryObject.Get() == WoodenStick.Get()) {
        engine::Ref<Level4LoginWindowHandle> self(this);
        // The stick first travels to the handle and the callback does the rest. It holds a Ref,
        // not a bare this, so it does nothing if the handle is gone by then.
        stick->OnRemoveFromInventoryToPosition(&gameObject(), [self] {
            if (auto* s = self.Get()) s->KnockedOff();
        });
        return;
    }
    if (auto* handle = HandleAnimator.Get()) handle->SetTrigger("Rotate");
    Toggle(OpenRightWindow.Get());
}

// Runs when the stick arrives. The open window is switched off rather than toggled, so it ends up
// shut whichever way it stood.
void Level4LoginWindowHandle::KnockedOff() {
    Level4SFXFunctions::PlayOne(&Level4SFXFunctions::HitBoard);
    if (auto* open = OpenRightWindow.Get()) open->SetActive(false);
    if (auto* stick = WoodenStick.Get()) stick->SetActive(false);
    if (auto* handle = HandleAnimator.Get()) handle->SetTrigger("Drop");
    // From here a click picks the handle up, so the right window can no longer be toggled through
    // it.
    HandleState = HandleStates::Dropped;
    if (auto* inventory = LevelInventoryManager.Get()) (void)inventory->RemoveObjectFromInventory();
}

void Level4LoginWindowHandle::OnLeftWindowClicked() {
    Level4SFXFunctions::PlayOne(&Level4SFXFunctions::OpenWindow);
    auto* cat = CatAnimator.Get();
    // Read before the triggers below take effect: the click that lets the cat in also turns the window.
    const std::string state = cat ? cat->stateName() : std::string();
    // The cat goes in only from this state. Control then carries on below, so the same click also
    // turns the window.
    if (state == "CatOpening") {
        cat->SetTrigger("JumpIn");
        if (auto* sprite = Cat.Get()) sprite->sortingLayerName("playground");
    }
    // While the cat is in mid-jump the window stays as it is; the click has only played its sound.
    if (state == "CatJumpingIn") return;
    if (auto* handle = HandleAnimator.Get()) handle->SetTrigger("Rotate");
    engine::GameObject* open = OpenLeftWindow.Get();
    engine::GameObject* closed = ClosedLeftWindow.Get();
    // Both objects are set from this one reading, so they stay opposite: if the open one was
    // active, it goes off and the closed one comes on.
    bool wasOpen = open && open->activeSelf();
    if (open) open->SetActive(!wasOpen);
    if (closed) closed->SetActive(wasOpen);
}

void Level4LoginWindowHandle::OnMouseRightClickObject(engine::RaycastHit2D hit) {
    (void)CarriedItemProtocol::PutBack(gameObject(), hit, LevelInventoryManager.Get(), WindowHandleInventoryActions.Get());
}

void Level4LoginWindowHandle::Reflect(engine::Reflector<Level4LoginWindowHandle>& r) {
    using C = Level4LoginWindowHandle;
    r.Field("Cat", &C::Cat)
        .Field("CatAnimator", &C::CatAnimator)
        .Field("HandleAnimator", &C::HandleAnimator)
        .Field("OpenLeftWindow", &C::OpenLeftWindow)
        .Field("ClosedLeftWindow", &C::ClosedLeftWindow)
        .Field("OpenRightWindow", &C::OpenRightWindow)
        .Field("WoodenStick", &C::WoodenStick)
        .Field("LevelInventoryManager", &C::LevelInventoryManager)
        .Field("WoodenStickInventoryActions", &C::WoodenStickInventoryActions)
        .Field("WindowHandleInventoryActions", &C::WindowHandleInventoryActions)
        .ReadOnly<HandleStates>("HandleState", &C::handleState);
}

}  // namespace game
