/*
 * Runs the fixed sequence behind each inventory click: log, change the inventory, play the sound,
 * then hand over to the item's IInventoryActions. The inventory decides, and a refusal ends the
 * call before any sound or movement. The short overloads look up the inventory and the item's
 * actions and pass them to the long ones.
 */
#include "game/inventory/CarriedItemProtocol.h"

#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "game/inventory/IInventoryActions.h"
#include "game/world/SceneSelectionManager.h"

namespace game {

InventoryManager* CarriedItemProtocol::Inventory() {
    if (auto* ssm = SceneSelectionManager::instance.Get())
        if (auto* inv = ssm->inventoryActions.Get()) return inv;
    return engine::Engine::Get().world().FindObjectOfType<InventoryManager>();
}

bool CarriedItemProtocol::PickUp(engine::GameObject& item, const engine::RaycastHit2D& hit, const std::function<void()>& playSound) {
    return PickUp(item, hit, Inventory(), item.GetComponent<IInventoryActions>(), playSound);
}

bool CarriedItemProtocol::PickUp(engine::GameObject& item, const engine::RaycastHit2D& hit, InventoryManager* inventory,
                                 IInventoryActions* actions, const std::function<void()>& playSound) {
    // An empty hit, as a call from code may pass, is logged with an empty name instead of reading
    // its object.
    engine::Log::Info("{0}, Object clicked, name: {1}", item.name(), hit ? hit.gameObject()->name() : std::string());
    if (!inventory || !inventory->AddObjectToInventory(&item)) return false;
    if (playSound) playSound();
    if (actions) actions->OnAddToInventory();
    return true;
}

bool CarriedItemProtocol::PutBack(engine::GameObject& item, const engine::RaycastHit2D& hit, const std::function<void()>& playSound,
                                  std::function<void()> onComplete) {
    return PutBack(item, hit, Inventory(), item.GetComponent<IInventoryActions>(), playSound, std::move(onComplete));
}

bool CarriedItemProtocol::PutBack(engine::GameObject& item, const engine::RaycastHit2D& hit, InventoryManager* inventory,
                                  IInventoryActions* actions, const std::function<void()>& playSound, std::function<void()> onComplete) {
    if (hit) engine::Log::Info("{0}, mouse right clicked, name: {1}", item.name(), hit.gameObject()->name());
    // The slot is emptied before the item is told to go home: this kills a running fly-in and ends
    // the pinning, which would otherwise compete with the trip home.
    if (!inventory || !inventory->RemoveObjectFromInventory()) return false;
    if (playSound) playSound();
    // The callback is handed to the actions, which decide when it runs; with no actions it is not
    // run.
    if (actions) actions->OnRemoveFromInventory(std::move(onComplete));
    return true;
}

bool CarriedItemProtocol::PlaceOn(engine::GameObject& target, engine::GameObject* expectedItem, const std::function<void()>& playSound,
                                  std::function<void()> onComplete) {
    auto* inv = Inventory();
    // Holds is false for null, so expectedItem can be dereferenced below. It also implies a full
    // slot, which is why the result of the removal is not checked.
    if (!inv || !inv->Holds(expectedItem)) return false;
    inv->RemoveObjectFromInventory();
    if (playSound) playSound();
    if (auto* actions = expectedItem->GetComponent<IInventoryActions>())
        actions->OnRemoveFromInventoryToPosition(&target, std::move(onComplete));
    return true;
}

}  // namespace game
