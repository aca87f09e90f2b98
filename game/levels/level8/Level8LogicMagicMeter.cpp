/*
 * Moves one meter between its hidden place and the inventory, with a left click to take it and a
 * right click to return it. Both handlers find the inventory the same way, change it first, and
 * call the meter's inventory actions after that change has succeeded.
 */
#include "game/levels/level8/Level8LogicMagicMeter.h"

#include "engine/log/Log.h"
#include "engine/reflect/Reflector.h"
#include "game/inventory/CarriedItemProtocol.h"
#include "game/inventory/IInventoryActions.h"

namespace game {

InventoryManager* Level8LogicMagicMeter::InventoryOrScene() const {
    auto* inv = Inventory.Get();
    return inv ? inv : CarriedItemProtocol::Inventory();
}

void Level8LogicMagicMeter::OnMouseClickObject(engine::RaycastHit2D hit) {
    engine::Log::Info("{0}, Object clicked, name: {1}", gameObject().name(), hit ? hit.gameObject()->name() : std::string());
    auto* meter = MagicMeter.Get();
    auto* inv = InventoryOrScene();
    // The inventory must accept the meter before it is shown, so a refusal leaves everything as it
    // was.
    if (!meter || !inv || !inv->AddObjectToInventory(meter)) return;
    meter->SetActive(true);
    if (auto* actions = meter->GetComponent<IInventoryActions>()) actions->OnAddToInventory();
}

void Level8LogicMagicMeter::OnMouseRightClickObject(engine::RaycastHit2D hit) {
    if (hit) engine::Log::Info("{0}, mouse right clicked, name: {1}", gameObject().name(), hit.gameObject()->name());
    auto* meter = MagicMeter.Get();
    auto* inv = InventoryOrScene();
    // Holds is tested before the removal, because RemoveObjectFromInventory names no item and
    // would otherwise take out whatever else is carried.
    if (!meter || !inv || !inv->Holds(meter) || !inv->RemoveObjectFromInventory()) return;
    if (auto* actions = meter->GetComponent<IInventoryActions>()) actions->OnRemoveFromInventory({});
}

void Level8LogicMagicMeter::Reflect(engine::Reflector<Level8LogicMagicMeter>& r) {
    r.Field("Inventory", &Level8LogicMagicMeter::Inventory).Field("MagicMeter", &Level8LogicMagicMeter::MagicMeter);
}

}  // namespace game
