/*
 * Enters the inventory's types in the engine's type registry under the string names given here. A
 * component that derives from another game class also names that base, and CarriedItemActions is
 * registered before the two classes that build on it. ExtendedBehavior is named as a base but not
 * registered by this function.
 */
#include "game/inventory/RegisterInventory.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/inventory/CarriedItemActions.h"
#include "game/inventory/CarriedItemPickUp.h"
#include "game/inventory/InventoryAsset.h"
#include "game/inventory/InventoryManager.h"
#include "game/inventory/InventoryMenuManager.h"
#include "game/inventory/SandboxInventoryActionsKey.h"
#include "game/inventory/SandboxLogicKey.h"
#include "game/inventory/SandboxLogicLock.h"
#include "game/inventory/TwoWorldCarriedItemActions.h"

namespace game {

void RegisterInventory() {
    auto& r = engine::TypeRegistry::Get();
    r.Component<InventoryManager>("InventoryManager");
    r.Component<InventoryMenuManager>("InventoryMenuManager");
    r.Asset<InventoryAsset>("InventoryAsset");
    r.Component<CarriedItemActions, ExtendedBehavior>("CarriedItemActions");
    r.Component<TwoWorldCarriedItemActions, CarriedItemActions>("TwoWorldCarriedItemActions");
    r.Component<CarriedItemPickUp, ExtendedBehavior>("CarriedItemPickUp");
    r.Component<SandboxInventoryActionsKey, CarriedItemActions>("SandboxInventoryActionsKey");
    // The enum comes before SandboxLogicKey, whose reflected state field has this type. The
    // numbers match the enumerators, so INITIAL is 0 and PLACED is 1.
    r.Enum<SandboxLogicKey::KeyState>("SandboxKeyState", {{"INITIAL", 0}, {"PLACED", 1}});
    r.Component<SandboxLogicKey, ExtendedBehavior>("SandboxLogicKey");
    r.Component<SandboxLogicLock, ExtendedBehavior>("SandboxLogicLock");
}

}  // namespace game
