#pragma once
// The last level's two resolutions share one sequence: the carried meter is given (it vanishes
// where it is, and its completion runs at once), it leaves the inventory, and the receiver (the
// mother or the crow) gives way to its watercolour with a sound and a jolt of the crow world.

#include "engine/object/GameObject.h"
#include "game/inventory/InventoryManager.h"
#include "game/levels/level8/Level8SFXFunctions.h"

namespace game {

struct Level8Watercolor {
    /// Gives `meter` (the carried item) to `receiver`; when given, `receiver` is deactivated,
    /// `watercolor` activated, `sound` played, the crow camera shaken and `resolved` called.
    static void GiveMeter(InventoryManager& inventory, engine::GameObject& meter, engine::GameObject& receiver,
                          engine::GameObject* watercolor, void (Level8SFXFunctions::*sound)(), void (*resolved)(bool));
};

}  // namespace game
