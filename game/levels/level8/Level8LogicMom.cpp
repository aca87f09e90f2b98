/*
 * Sorts a click on the painting by what the inventory holds and hands the carried object to one of
 * two removal paths. Painting parts are tested first and go through their own inventory actions;
 * the meter waits for the static flag that Level8MomPuzzle sets and goes through Level8Watercolor.
 */
#include "game/levels/level8/Level8LogicMom.h"

#include "engine/reflect/Reflector.h"
#include "game/inventory/CarriedItemProtocol.h"
#include "game/inventory/IInventoryActions.h"
#include "game/levels/level8/Level8FinalPuzzle.h"
#include "game/levels/level8/Level8MomPuzzle.h"
#include "game/levels/level8/Level8Watercolor.h"

namespace game {

InventoryManager* Level8LogicMom::Inventory() const {
    auto* inv = inventory.Get();
    return inv ? inv : CarriedItemProtocol::Inventory();
}

void Level8LogicMom::OnMouseClickObject(engine::RaycastHit2D) {
    auto* inv = Inventory();
    if (!inv) return;
    if (inv->Holds(paintingFragment1.Get()) || inv->Holds(paintingFragment3.Get())) {
        // Passes the object the inventory carries, so one path serves both parts.
        RemovePaintingFromInventory(inv->inventoryObject.Get());
    } else if (Level8MomPuzzle::MomPuzzleIsSolved && inv->Holds(darkMagicMeter.Get())) {
        RemoveMagicMeterFromInventory(inv->inventoryObject.Get());
    }
}

void Level8LogicMom::RemovePaintingFromInventory(engine::GameObject* inventoryObject) {
    auto* inv = Inventory();
    if (!inventoryObject || !inv) return;
    // The part's own actions start its move to this object before the inventory lets go of it; the
    // empty callback means nothing here waits for the arrival.
    if (auto* actions = inventoryObject->GetComponent<IInventoryActions>()) actions->OnRemoveFromInventoryToPosition(&gameObject(), {});
    (void)inv->RemoveObjectFromInventory();
}

void Level8LogicMom::RemoveMagicMeterFromInventory(engine::GameObject* inventoryObject) {
    auto* inv = Inventory();
    if (!inventoryObject || !inv) return;
    // The sound and the resolution step are passed as functions, which leaves the shared
    // watercolour code free of anything specific to the mother.
    Level8Watercolor::GiveMeter(*inv, *inventoryObject, gameObject(), watercolorMom.Get(), &Level8SFXFunctions::PlayMomDissolve,
                                &Level8FinalPuzzle::MomResolved);
}

void Level8LogicMom::Reflect(engine::Reflector<Level8LogicMom>& r) {
    using C = Level8LogicMom;
    r.Field("inventory", &C::inventory)
        .Field("paintingFragment1", &C::paintingFragment1)
        .Field("paintingFragment3", &C::paintingFragment3)
        .Field("darkMagicMeter", &C::darkMagicMeter)
        .Field("watercolorMom", &C::watercolorMom);
}

}  // namespace game
