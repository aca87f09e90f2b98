/*
 * Drives the inventory panel: its open and closed animation, the camera its canvas is drawn with,
 * and a forced put-back of the carried item. InventoryManager calls OpenInventory and
 * CloseInventory as its slot fills and empties, while two scene-switch events choose the camera.
 * Missing references are skipped, so a scene may leave out the animator, the canvas or the events.
 */
#include "game/inventory/InventoryMenuManager.h"

#include "engine/anim/AnimController.h"
#include "engine/reflect/Reflector.h"
#include "game/camera/CameraPan.h"
#include "game/world/IMouseClickActions.h"

namespace game {

// The animator parameters are hashed once here, and the strings must match the parameter names in
// the controller.
InventoryMenuManager::InventoryMenuManager()
    : isInventoryOpen(engine::StringToHash("IsInventoryOpen")), changeInventory(engine::StringToHash("ChangeInventory")) {}

void InventoryMenuManager::OnEnabled() {
    // Listeners are held only while the component is enabled; OnDisabled has to remove the same
    // two pairs, or a disabled menu would go on switching cameras.
    if (auto* e = sceneSwitchToCat.Get()) e->AddListener(this, &InventoryMenuManager::SetCameraToCatInCanvas);
    if (auto* e = sceneSwitchToCrow.Get()) e->AddListener(this, &InventoryMenuManager::SetCameraToCrowInCanvas);
}

void InventoryMenuManager::OnDisabled() {
    if (auto* e = sceneSwitchToCat.Get()) e->RemoveListener(this, &InventoryMenuManager::SetCameraToCatInCanvas);
    if (auto* e = sceneSwitchToCrow.Get()) e->RemoveListener(this, &InventoryMenuManager::SetCameraToCrowInCanvas);
}

void InventoryMenuManager::OpenInventory() {
    if (auto* a = InventoryAnimator.Get()) {
        // The bool holds the state to end in and stays set, while the trigger marks a single
        // change, so each call sets both.
        a->SetBool(isInventoryOpen, true);
        a->SetTrigger(changeInventory);
    }
}

void InventoryMenuManager::CloseInventory() {
    if (auto* a = InventoryAnimator.Get()) {
        a->SetBool(isInventoryOpen, false);
        a->SetTrigger(changeInventory);
    }
}

void InventoryMenuManager::SetCameraToCatInCanvas() {
    auto* pan = CameraPan::instance.Get();
    // Without a canvas or a CameraPan the canvas keeps the camera it has.
    if (auto* canvas = InventoryCanvas.Get(); canvas && pan) canvas->worldCamera = pan->catCamera.Get();
}

void InventoryMenuManager::SetCameraToCrowInCanvas() {
    auto* pan = CameraPan::instance.Get();
    if (auto* canvas = InventoryCanvas.Get(); canvas && pan) canvas->worldCamera = pan->crowCamera.Get();
}

// Acts as a right click on the carried item instead of emptying the slot directly, so that the
// item's own handler runs. For a CarriedItemPickUp that means the sound, the trip home and,
// through RemoveObjectFromInventory, CloseInventory. An item without a click handler stays in the
// slot.
void InventoryMenuManager::MakeInventoryEmpty() {
    auto* inv = inventoryManager.Get();
    if (!inv || !inv->inventoryIsFull) return;
    // The hit is empty because no pointer is involved, so a handler must not count on a hit
    // object.
    if (auto* item = inv->inventoryObject.Get())
        if (auto* clicks = item->GetComponent<IMouseClickActions>()) clicks->OnMouseRightClickObject({});
}

void InventoryMenuManager::Reflect(engine::Reflector<InventoryMenuManager>& r) {
    using M = InventoryMenuManager;
    r.Field("inventoryManager", &M::inventoryManager)
        .Field("InventoryCanvas", &M::InventoryCanvas)
        .Field("InventoryAnimator", &M::InventoryAnimator)
        .Field("sceneSwitchToCat", &M::sceneSwitchToCat)
        .Field("sceneSwitchToCrow", &M::sceneSwitchToCrow)
        .Method("OpenInventory", &M::OpenInventory)
        .Method("CloseInventory", &M::CloseInventory)
        .Method("SetCameraToCatInCanvas", &M::SetCameraToCatInCanvas)
        .Method("SetCameraToCrowInCanvas", &M::SetCameraToCrowInCanvas)
        .Method("MakeInventoryEmpty", &M::MakeInventoryEmpty);
}

}  // namespace game
