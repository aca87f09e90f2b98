/*
 * Turns clicks into calls on CarriedItemProtocol, supplying the inventory, the item's
 * IInventoryActions and the sounds of the derived class. The mouse handlers drop the result of
 * PickUp and PutBack, which is there for derived classes.
 */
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

void CarriedItemPickUp::OnMouseClickObject(engine::RaycastHit2D hit) { (void)PickUp(hit); }

void CarriedItemPickUp::OnMouseRightClickObject(engine::RaycastHit2D hit) { (void)PutBack(hit); }

bool CarriedItemPickUp::PickUp(engine::RaycastHit2D hit) {
    // The sound callback captures this; the protocol runs it within the call and does not keep it.
    return CarriedItemProtocol::PickUp(gameObject(), hit, InventoryOr(Inventory), GetComponent<IInventoryActions>(),
                                       [this] { PlayPickUpSound(); });
}

bool CarriedItemPickUp::PutBack(engine::RaycastHit2D hit) {
    // DropCompletion is evaluated before the inventory is asked, so an override is called even
    // when the put-back is then refused.
    return CarriedItemProtocol::PutBack(gameObject(), hit, InventoryOr(Inventory), GetComponent<IInventoryActions>(),
                                        [this] { PlayDropSound(); }, DropCompletion());
}

void CarriedItemPickUp::Reflect(engine::Reflector<CarriedItemPickUp>& r) { r.Field("Inventory", &CarriedItemPickUp::Inventory); }

}  // namespace game
