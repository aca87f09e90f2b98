/*
 * A click on the cat first moves the carried item to the other world's layer, then changes the
 * music and switches the worlds, and later has the moving puzzle check its state.
 * CarryAcrossWorlds is a free function, so the crow's click uses it too, with its own list and
 * layer.
 */
#include "game/levels/level4/Level4LogicCat.h"

#include "game/audio/LogicMusic.h"
#include "game/levels/kit/Staging.h"
#include "game/levels/level4/Level4MovingPuzzle.h"

#include <algorithm>

namespace game {

void CarryAcrossWorlds(const InventoryManager* inventory, const std::vector<engine::Ref<engine::GameObject>>& pickable,
                       const char* layer) {
    if (!inventory || !inventory->inventoryIsFull) return;
    engine::GameObject* carried = inventory->inventoryObject.Get();
    if (!carried) return;
    // The match is by object identity, and carried is not null here, so empty entries in the list
    // never match. An item not listed stays carried but keeps its layer.
    if (std::any_of(pickable.begin(), pickable.end(), [carried](const auto& ref) { return ref.Get() == carried; }))
        ExtendedBehavior::setObjectAndChildsLayer(carried, layer);
}

void Level4LogicCat::OnMouseClickObject(engine::RaycastHit2D) {
    CarryAcrossWorlds(Inventory.Get(), CrowWorldPickableObjects, "CAT");
    if (auto* music = LogicMusic::Instance.Get()) music->ChangeMusicToCat();
    Staging::SwitchWorlds();
    // The check waits kCheckDelay seconds after the switch was started, and is skipped if the
    // puzzle is gone by then.
    WaitAndThenDo(kCheckDelay, [this] {
        if (auto* puzzle = Level4MovingPuzzleInstance.Get()) puzzle->CheckIfNewHomeIsSetteled();
    });
}

void Level4LogicCat::Reflect(engine::Reflector<Level4LogicCat>& r) {
    r.Field("Inventory", &Level4LogicCat::Inventory)
        .Field("Level4MovingPuzzleInstance", &Level4LogicCat::Level4MovingPuzzleInstance)
        .Field("CrowWorldPickableObjects", &Level4LogicCat::CrowWorldPickableObjects);
}

}  // namespace game
