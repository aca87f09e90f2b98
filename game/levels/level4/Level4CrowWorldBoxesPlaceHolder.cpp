/*
 * Sets down a carried box on a click by offering the listed boxes to CarriedItemProtocol one after
 * another.
 */
#include "game/levels/level4/Level4CrowWorldBoxesPlaceHolder.h"

#include "game/inventory/CarriedItemProtocol.h"
#include "game/levels/kit/Staging.h"

namespace game {

void Level4CrowWorldBoxesPlaceHolder::OnStarted() { Inventory = Staging::Find<InventoryManager>(); }

void Level4CrowWorldBoxesPlaceHolder::OnMouseClickObject(engine::RaycastHit2D) {
    // The loop stops at the first box PlaceOn accepts, so one click places at most one; if none is
    // accepted, the click does nothing more.
    for (const auto& box : Boxes)
        if (CarriedItemProtocol::PlaceOn(gameObject(), box.Get())) return;
}

void Level4CrowWorldBoxesPlaceHolder::Reflect(engine::Reflector<Level4CrowWorldBoxesPlaceHolder>& r) {
    r.Field("Boxes", &Level4CrowWorldBoxesPlaceHolder::Boxes).Field("Inventory", &Level4CrowWorldBoxesPlaceHolder::Inventory);
}

}  // namespace game
