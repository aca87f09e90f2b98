/*
 * Maps clicks on the key to the InventoryAsset's slot and then to KeyInventoryActions. The slot
 * decides: the actions run only after it has accepted or released an object.
 */
#include "game/levels/level3/NewLevel3LogicCrowWorldKey.h"

#include "engine/log/Log.h"

namespace game {

void NewLevel3LogicCrowWorldKey::OnStarted() {
    if (auto* inv = Inventory.Get()) inv->ForgetDestroyedItem();
}

void NewLevel3LogicCrowWorldKey::OnMouseClickObject(engine::RaycastHit2D hit) {
    // A click may arrive with an empty hit, so its object is read only when there is one;
    // otherwise an empty name is logged.
    engine::Log::Info("{0}, Object clicked, name: {1}", gameObject().name(), hit ? hit.gameObject()->name() : std::string());
    auto* inv = Inventory.Get();
    // A refused add returns here, before the key's carried state is touched.
    if (!inv || !inv->AddObjectToInventory(&gameObject())) return;
    if (auto* key = KeyInventoryActions.Get()) key->OnAddToInventory();
}

void NewLevel3LogicCrowWorldKey::OnMouseRightClickObject(engine::RaycastHit2D hit) {
    if (hit) engine::Log::Info("{0}, mouse right clicked, name: {1}", gameObject().name(), hit.gameObject()->name());
    auto* inv = Inventory.Get();
    if (!inv || !inv->RemoveObjectFromInventory()) return;
    if (auto* key = KeyInventoryActions.Get()) key->OnRemoveFromInventory({});
}

void NewLevel3LogicCrowWorldKey::Reflect(engine::Reflector<NewLevel3LogicCrowWorldKey>& r) {
    r.Field("Inventory", &NewLevel3LogicCrowWorldKey::Inventory).Field("KeyInventoryActions", &NewLevel3LogicCrowWorldKey::KeyInventoryActions);
}

}  // namespace game
