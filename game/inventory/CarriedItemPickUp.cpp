#include "game/inventory/CarriedItemPickUp.h"

#include "engine/reflect/Reflector.h"
#include "game/inventory/CarriedItemProtocol.h"
#include "game/inventory/IInventoryActions.h"

namespace game {

namespace {
InventoryManager* InventoryOr(const engine::Ref<InventoryManager>& inventory) {
    auto* inv = inventory.Get();
    return inv ? inv : CarriedItemProtocol::Inventory();
}
}  // namespace

void CarriedItemPickUp::OnMouseClickObject(engine::RaycastHit2D hit) {
    CarriedItemProtocol::PickUp(gameObject(), hit, InventoryOr(Inventory), GetComponent<IInventoryActions>(),
                                [this] { PlayPickUpSound(); });
}

void CarriedItemPickUp::OnMouseRightClickObject(engine::RaycastHit2D hit) {
    CarriedItemProtocol::PutBack(gameObject(), hit, InventoryOr(Inventory), GetComponent<IInventoryActions>(),
                                 [this] { PlayDropSound(); }, DropCompletion());
}

void CarriedItemPickUp::Reflect(engine::Reflector<CarriedItemPickUp>& r) { r.Field("Inventory", &CarriedItemPickUp::Inventory); }

}  // namespace game
