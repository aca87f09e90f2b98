/*
 * Hands out a colour on a click, provided the monster still needs one and the inventory accepts
 * it. The colour's actions run only after that acceptance, so a refused colour keeps its state.
 */
#include "game/levels/level7/Level7LogicCatWorldPencil.h"

#include "engine/log/Log.h"
#include "game/inventory/IInventoryActions.h"
#include "game/levels/level7/Level7StinkyMonsterPuzzle.h"

namespace game {

void Level7LogicCatWorldPencil::OnMouseClickObject(engine::RaycastHit2D hit) {
    // The hit may be empty; the logged name is then empty too.
    engine::Log::Info("{0}, Object clicked, name: {1}", gameObject().name(), hit ? hit.gameObject()->name() : std::string());
    if (Level7StinkyMonsterPuzzle::NumberOfColorsAppliedOnMonster == Level7StinkyMonsterPuzzle::kColors) return;
    auto* inventory = Inventory.Get();
    engine::GameObject* color = PencilColorObject.Get();
    if (!inventory || !color || !inventory->AddObjectToInventory(color)) return;
    if (auto* actions = color->GetComponent<IInventoryActions>()) actions->OnAddToInventory();
    // Comes last, so a hidden colour appears with its carried sorting layer already set.
    color->SetActive(true);
}

void Level7LogicCatWorldPencil::Reflect(engine::Reflector<Level7LogicCatWorldPencil>& r) {
    r.Field("Inventory", &Level7LogicCatWorldPencil::Inventory).Field("PencilColorObject", &Level7LogicCatWorldPencil::PencilColorObject);
}

}  // namespace game
