/*
 * Offers the clicked socket to the carried-item protocol and, when the wheel is placed, raises the
 * flag that the electric box tests on its clicks.
 */
#include "game/levels/level3/Level3LogicWheelPlaceHolder.h"

#include "engine/physics/BoxCollider2D.h"
#include "game/inventory/CarriedItemProtocol.h"
#include "game/levels/level3/Level3SFXFunctions.h"
#include "game/levels/level3/Level3WheelPuzzle.h"

namespace game {

void Level3LogicWheelPlaceHolder::OnMouseClickObject(engine::RaycastHit2D) {
    engine::Ref<engine::BoxCollider2D> own(GetComponent<engine::BoxCollider2D>());
    CarriedItemProtocol::PlaceOn(gameObject(), Wheel.Get(), {}, [own] {
        // Raised in the callback and not at the click, so the box refuses power until the wheel is
        // placed.
        if (auto* wheel = Level3WheelPuzzle::Instance.Get()) wheel->WheelIsInRightPlace = true;
        Level3SFXFunctions::PlaySound(&Level3SFXFunctions::PlayWheelInRightPlace);
        if (auto* c = own.Get()) c->enabled(false);
    });
}

void Level3LogicWheelPlaceHolder::Reflect(engine::Reflector<Level3LogicWheelPlaceHolder>& r) {
    r.Field("Wheel", &Level3LogicWheelPlaceHolder::Wheel);
}

}  // namespace game
