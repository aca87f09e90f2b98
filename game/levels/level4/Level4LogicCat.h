#pragma once
// The cat, level 4's way to the cat world: a click carries a crow-world item that may cross
// (CrowWorldPickableObjects) onto the layer "CAT", turns the music and the world, and 2 s later
// asks the moving-house count whether Zeri may pack herself now.
// Authored: Inventory, Level4MovingPuzzleInstance, CrowWorldPickableObjects.

#include "game/inventory/InventoryManager.h"
#include "game/world/ExtendedBehavior.h"
#include "game/world/IMouseClickActions.h"

#include <vector>

namespace game {

class Level4MovingPuzzle;

class Level4LogicCat : public ExtendedBehavior, public IMouseClickActions {
public:
    /// Seconds from the click to the moving-house check.
    static constexpr float kCheckDelay = 2;

    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    engine::Ref<InventoryManager> Inventory;
    engine::Ref<Level4MovingPuzzle> Level4MovingPuzzleInstance;
    std::vector<engine::Ref<engine::GameObject>> CrowWorldPickableObjects;

    static void Reflect(engine::Reflector<Level4LogicCat>& r);
};

/// When the inventory carries one of `pickable`, moves it and all its descendants to `layer`.
void CarryAcrossWorlds(const InventoryManager* inventory, const std::vector<engine::Ref<engine::GameObject>>& pickable,
                       const char* layer);

}  // namespace game
