/*
 * Offers a click to the carried-item protocol with the page as the wanted item, and retires its
 * own collider in the callback.
 */
#include "game/levels/level3/Level3LogicMemoirPlaceHolder.h"

#include "engine/physics/BoxCollider2D.h"
#include "game/inventory/CarriedItemProtocol.h"

namespace game {

void Level3LogicMemoirPlaceHolder::OnMouseClickObject(engine::RaycastHit2D) {
    // Held as a Ref, since the callback may outlive this handler.
    engine::Ref<engine::BoxCollider2D> own(GetComponent<engine::BoxCollider2D>());
    CarriedItemProtocol::PlaceOn(gameObject(), Paper.Get(), {}, [own] {
        if (auto* c = own.Get()) c->enabled(false);
    });
}

void Level3LogicMemoirPlaceHolder::Reflect(engine::Reflector<Level3LogicMemoirPlaceHolder>& r) {
    r.Field("Paper", &Level3LogicMemoirPlaceHolder::Paper);
}

}  // namespace game
