#include "game/inventory/CarriedItemPickUp.h"

#include "game/inventory/CarriedItemProtocol.h"

namespace game {

void CarriedItemPickUp::OnMouseClickObject(engine::RaycastHit2D hit) {
    CarriedItemProtocol::PickUp(gameObject(), hit, [this] { PlayPickUpSound(); });
}

void CarriedItemPickUp::OnMouseRightClickObject(engine::RaycastHit2D hit) {
    CarriedItemProtocol::PutBack(gameObject(), hit, [this] { PlayDropSound(); });
}

}  // namespace game
