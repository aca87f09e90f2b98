/*
 * Does the cat's click the other way round, through the same CarryAcrossWorlds, with no delayed
 * check afterwards. The carried item changes layer before the worlds switch; with nothing carried,
 * the click still switches them.
 */
#include "game/levels/level4/Level4LogicCrow.h"

#include "game/audio/LogicMusic.h"
#include "game/levels/kit/Staging.h"
#include "game/levels/level4/Level4LogicCat.h"

namespace game {

void Level4LogicCrow::OnMouseClickObject(engine::RaycastHit2D) {
    CarryAcrossWorlds(Inventory.Get(), CatWorldPickableObjects, "CROW");
    if (auto* music = LogicMusic::Instance.Get()) music->ChangeMusicToCrow();
    Staging::SwitchWorlds();
}

void Level4LogicCrow::Reflect(engine::Reflector<Level4LogicCrow>& r) {
    r.Field("Inventory", &Level4LogicCrow::Inventory).Field("CatWorldPickableObjects", &Level4LogicCrow::CatWorldPickableObjects);
}

}  // namespace game
