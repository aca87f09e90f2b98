/*
 * Lets the box be carried like other items, but only once the static MovingPuzzleIsSolved is set,
 * which the packing sequence does as it shuts the box. The outline follows the protocol's answer,
 * so a refused pick-up or put-back leaves it as it was.
 */
#include "game/levels/level4/Level4LogicZeriBox.h"

#include "game/inventory/CarriedItemProtocol.h"
#include "game/levels/kit/Staging.h"
#include "game/levels/level4/Level4MovingPuzzle.h"

namespace game {

void Level4LogicZeriBox::OnStarted() { Inventory = Staging::Find<InventoryManager>(); }

void Level4LogicZeriBox::OnMouseClickObject(engine::RaycastHit2D hit) {
    if (!Level4MovingPuzzle::MovingPuzzleIsSolved) return;
    if (!CarriedItemProtocol::PickUp(gameObject(), hit)) return;
    if (auto* stroke = BoxStrokAnimator.Get()) stroke->gameObject().SetActive(false);
}

void Level4LogicZeriBox::OnMouseRightClickObject(engine::RaycastHit2D hit) {
    if (!Level4MovingPuzzle::MovingPuzzleIsSolved) return;
    if (!CarriedItemProtocol::PutBack(gameObject(), hit)) return;
    if (auto* stroke = BoxStrokAnimator.Get()) {
        // Shown before the trigger is set, since the pick-up switched this animator's object off.
        stroke->gameObject().SetActive(true);
        stroke->SetTrigger("Pack");
    }
}

void Level4LogicZeriBox::Reflect(engine::Reflector<Level4LogicZeriBox>& r) {
    r.Field("BoxStrokAnimator", &Level4LogicZeriBox::BoxStrokAnimator).Field("Inventory", &Level4LogicZeriBox::Inventory);
}

}  // namespace game
