#pragma once
// The wooden knife carried: drawn once per world (CatKnife in the cat world, CrowKnife following
// it into the crow world), shrunk to 0.3 on "UI". Put back it goes home and its crow copy out of
// sight; used on the third bench its cat copy goes and it moves onto the bench.
// Authored: CatKnife, CrowKnife, sceneSwitchToCrow.

#include "game/inventory/TwoWorldCarriedItemActions.h"

namespace game {

class Level5InventoryActionsWoodenKnife : public TwoWorldCarriedItemActions {
public:
    Level5InventoryActionsWoodenKnife() { carriedScale = 0.3f; }

    static void Reflect(engine::Reflector<Level5InventoryActionsWoodenKnife>& r);
};

}  // namespace game
