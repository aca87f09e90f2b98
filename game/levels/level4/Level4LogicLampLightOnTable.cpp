/*
 * Checks two objects at the moment the light is enabled and deactivates the light's whole object
 * if either is missing. Nothing is watched afterwards, so a later change counts only at the next
 * enabling.
 */
#include "game/levels/level4/Level4LogicLampLightOnTable.h"

#include "engine/object/GameObject.h"

namespace game {

void Level4LogicLampLightOnTable::OnEnabled() {
    // An empty reference counts as missing, as does an object hidden through its parent.
    auto there = [](const engine::Ref<engine::GameObject>& ref) { return ref && ref->activeInHierarchy(); };
    if (!there(ItemsOnTable) || !there(LampOnTable)) gameObject().SetActive(false);
}

void Level4LogicLampLightOnTable::Reflect(engine::Reflector<Level4LogicLampLightOnTable>& r) {
    r.Field("ItemsOnTable", &Level4LogicLampLightOnTable::ItemsOnTable).Field("LampOnTable", &Level4LogicLampLightOnTable::LampOnTable);
}

}  // namespace game
