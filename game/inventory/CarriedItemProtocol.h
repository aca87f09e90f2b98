#pragma once
// The pick-up, put-back and placement steps that every carried item's click handler and every
// target share: log, ask the scene's inventory, and only when it acted play the sound and call
// the item's IInventoryActions. Refusals are the inventory's logged lines; nothing else happens.

#include "engine/physics/Physics2D.h"
#include "game/inventory/InventoryManager.h"

#include <functional>

namespace game {

struct IInventoryActions;

struct CarriedItemProtocol {
    /// The scene's inventory: the pointer dispatcher's, else the first one found.
    static InventoryManager* Inventory();
    /// A left click on `item`: takes it into the inventory; false when refused.
    static bool PickUp(engine::GameObject& item, const engine::RaycastHit2D& hit, const std::function<void()>& playSound = {});
    /// A right click while `item` is carried: sends it home; false when it was not carried.
    static bool PutBack(engine::GameObject& item, const engine::RaycastHit2D& hit, const std::function<void()>& playSound = {},
                        std::function<void()> onComplete = {});
    /// The same two steps for a handler that names its inventory and the item's behaviour itself
    /// (a field each) instead of finding them.
    static bool PickUp(engine::GameObject& item, const engine::RaycastHit2D& hit, InventoryManager* inventory,
                       IInventoryActions* actions, const std::function<void()>& playSound = {});
    static bool PutBack(engine::GameObject& item, const engine::RaycastHit2D& hit, InventoryManager* inventory,
                        IInventoryActions* actions, const std::function<void()>& playSound = {}, std::function<void()> onComplete = {});
    /// A left click on `target`: if `expectedItem` is carried, places it there; false (ignored) otherwise.
    static bool PlaceOn(engine::GameObject& target, engine::GameObject* expectedItem, const std::function<void()>& playSound = {},
                        std::function<void()> onComplete = {});
};

}  // namespace game
