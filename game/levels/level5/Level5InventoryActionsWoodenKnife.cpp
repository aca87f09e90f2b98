/*
 * Reflects the inherited CatCopy and CrowCopy under the knife's own names, with casts that turn
 * base-class member pointers into ones of this class.
 */
#include "game/levels/level5/Level5InventoryActionsWoodenKnife.h"

namespace game {

void Level5InventoryActionsWoodenKnife::Reflect(engine::Reflector<Level5InventoryActionsWoodenKnife>& r) {
    using Copy = engine::Ref<engine::GameObject> Level5InventoryActionsWoodenKnife::*;
    r.Field("CatKnife", static_cast<Copy>(&TwoWorldCarriedItemActions::CatCopy))
        .Field("CrowKnife", static_cast<Copy>(&TwoWorldCarriedItemActions::CrowCopy));
}

}  // namespace game
