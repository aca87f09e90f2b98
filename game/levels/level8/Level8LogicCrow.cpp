/*
 * Lets the crow take the white meter: a click does nothing unless the inventory holds it, and
 * otherwise Level8Watercolor receives the meter, the crow, its watercolour, the sound and
 * CrowResolved to carry the scene on.
 */
#include "game/levels/level8/Level8LogicCrow.h"

#include "engine/reflect/Reflector.h"
#include "game/inventory/CarriedItemProtocol.h"
#include "game/levels/level8/Level8FinalPuzzle.h"
#include "game/levels/level8/Level8Watercolor.h"

namespace game {

void Level8LogicCrow::OnMouseClickObject(engine::RaycastHit2D) {
    // An inventory set on this component goes before the shared one.
    auto* inv = inventory ? inventory.Get() : CarriedItemProtocol::Inventory();
    if (!inv || !inv->Holds(whiteMagicMeter.Get())) return;
    Level8Watercolor::GiveMeter(*inv, *whiteMagicMeter.Get(), gameObject(), watercolorCrow.Get(), &Level8SFXFunctions::PlayCrowDissolve,
                                &Level8FinalPuzzle::CrowResolved);
}

void Level8LogicCrow::Reflect(engine::Reflector<Level8LogicCrow>& r) {
    using C = Level8LogicCrow;
    r.Field("inventory", &C::inventory).Field("whiteMagicMeter", &C::whiteMagicMeter).Field("watercolorCrow", &C::watercolorCrow);
}

}  // namespace game
