/*
 * Opens the bag by activating two objects and switching off the collider that took the click. Each
 * reference is tested separately, so a missing one does not hold back the others.
 */
#include "game/levels/level7/Level7LogicBag.h"

namespace game {

void Level7LogicBag::OnMouseClickObject(engine::RaycastHit2D) {
    if (auto* open = OpenBag.Get()) open->SetActive(true);
    if (auto* drawing = Drawing.Get()) drawing->SetActive(true);
    if (auto* collider = BagCollider.Get()) collider->enabled(false);
}

void Level7LogicBag::Reflect(engine::Reflector<Level7LogicBag>& r) {
    r.Field("OpenBag", &Level7LogicBag::OpenBag).Field("Drawing", &Level7LogicBag::Drawing).Field("BagCollider", &Level7LogicBag::BagCollider);
}

}  // namespace game
