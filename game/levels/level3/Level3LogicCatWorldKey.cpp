/*
 * Adds the covering masks and the key sound to the shared pick-up: each handler lets the base
 * class act first, then hides or shows the masks.
 */
#include "game/levels/level3/Level3LogicCatWorldKey.h"

#include "game/levels/level3/Level3SFXFunctions.h"

namespace game {

void Level3LogicCatWorldKey::ShowMasks(bool shown) {
    // Unset entries are skipped, and an empty list makes both handlers act like the base class's
    // own.
    for (const auto& mask : KeyMaska)
        if (auto* m = mask.Get()) m->SetActive(shown);
}

void Level3LogicCatWorldKey::OnMouseClickObject(engine::RaycastHit2D hit) {
    CarriedItemPickUp::OnMouseClickObject(hit);
    ShowMasks(false);
}

void Level3LogicCatWorldKey::OnMouseRightClickObject(engine::RaycastHit2D hit) {
    CarriedItemPickUp::OnMouseRightClickObject(hit);
    ShowMasks(true);
}

void Level3LogicCatWorldKey::PlayPickUpSound() { Level3SFXFunctions::PlaySound(&Level3SFXFunctions::PlayKeyPickUp); }

void Level3LogicCatWorldKey::Reflect(engine::Reflector<Level3LogicCatWorldKey>& r) { r.Field("KeyMaska", &Level3LogicCatWorldKey::KeyMaska); }

}  // namespace game
