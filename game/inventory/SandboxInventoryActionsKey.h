#pragma once
// The sandbox key while carried: the common carried-item behaviour (0.8 of its size, drawn on
// "UI") and a move onto the lock when placed.

#include "game/inventory/CarriedItemActions.h"

namespace game {

class SandboxInventoryActionsKey : public CarriedItemActions {
public:
    static void Reflect(engine::Reflector<SandboxInventoryActionsKey>& r);
};

}  // namespace game
