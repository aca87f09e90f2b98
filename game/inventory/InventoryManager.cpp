/*
 * Keeps at most one carried object and holds it at a corner of the view. AddObjectToInventory
 * starts a fly-in whose completion sets objectMovedToInventory, and from then on OnFrame rewrites
 * the position every frame. RemoveObjectFromInventory undoes both, and only then may other code
 * move the item.
 */
#include "game/inventory/InventoryManager.h"

#include "engine/log/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenSystem.h"
#include "game/inventory/InventoryMenuManager.h"

#include <cmath>

namespace game {

namespace {
// The world point of a viewport point of the main camera, at the item's own depth.
engine::Vec3 SlotPoint(engine::Camera& cam, engine::Vec2 viewport, float z) {
    engine::Vec3 p = cam.ViewportToWorldPoint({viewport.x, viewport.y, 0});
    return {p.x, p.y, z};
}
}  // namespace

void InventoryManager::OnStarted() {
    dummyInventoryObject = engine::Engine::Get().world().FindByName("dummyInventoryObject", true);
    inventoryObject = dummyInventoryObject;
    // The flag is static and outlives this component, so a value left by an earlier scene has to
    // be cleared.
    objectMovedToInventory = false;
}

void InventoryManager::OnFrame() {
    // Waits for the fly-in to end, since pinning earlier would override the tween and make the
    // item jump to the corner.
    if (!inventoryIsFull || !objectMovedToInventory) return;
    auto* item = inventoryObject.Get();
    auto* cam = engine::Camera::main();
    if (!item || !cam) return;
    // Recomputed from the camera each frame, with the item's own z kept so that its depth does not
    // change.
    item->transform().position(SlotPoint(*cam, kPinnedViewport, item->transform().position().z));
}

bool InventoryManager::AddObjectToInventory(engine::GameObject* obj) {
    if (inventoryIsFull) {
        engine::Log::Info("{0}, Inventory is full! Can't add new objects.", gameObject().name());
        return false;
    }
    inventoryObject = obj;
    inventoryIsFull = true;
    if (auto* menu = InventoryMenuManager::Instance.Get()) menu->OpenInventory();
    auto* cam = engine::Camera::main();
    // Without a main camera the item is still taken, but no fly-in starts and so none reports an
    // arrival.
    if (obj && cam) {
        flyIn_ = engine::Tweens::Move(*obj, SlotPoint(*cam, kSlotViewport, obj->transform().position().z), 1)
                     .SetEase(engine::Ease::OutExpo)
                     .OnComplete([] { objectMovedToInventory = true; });
    }
    return true;
}

bool InventoryManager::RemoveObjectFromInventory() {
    if (!inventoryIsFull) {
        engine::Log::Info("{0}, Inventory is already empty!", gameObject().name());
        return false;
    }
    inventoryIsFull = false;
    inventoryObject = dummyInventoryObject;
    // A fly-in still under way would otherwise finish later and mark an empty slot as arrived.
    flyIn_.Kill();
    // Left true, it would make OnFrame pin the next item at once instead of letting it fly in.
    objectMovedToInventory = false;
    if (auto* menu = InventoryMenuManager::Instance.Get()) menu->CloseInventory();
    return true;
}

bool InventoryManager::carriedItemInSlot() const {
    auto* item = inventoryObject.Get();
    auto* cam = engine::Camera::main();
    if (!inventoryIsFull || !item || !cam) return false;
    engine::Vec3 p = cam->WorldToViewportPoint(item->transform().position());
    // The tolerance is tighter than the gap between the two slot points: a fly-in ends at y 0.075,
    // which is 0.0025 from the pinned 0.0725 and above 0.001, so the result turns true only after
    // OnFrame has pinned the item.
    return std::abs(p.x - kPinnedViewport.x) < 1e-3f && std::abs(p.y - kPinnedViewport.y) < 1e-3f;
}

void InventoryManager::Reflect(engine::Reflector<InventoryManager>& r) {
    r.Field("inventoryObject", &InventoryManager::inventoryObject)
        .Field("inventoryIsFull", &InventoryManager::inventoryIsFull)
        .Field("dummyInventoryObject", &InventoryManager::dummyInventoryObject)
        .ReadOnly<bool>("carriedItemInSlot", &InventoryManager::carriedItemInSlot);
}

}  // namespace game
