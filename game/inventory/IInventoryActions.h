#pragma once
// The behaviour of a carried item, called by its click handler and by the targets that accept it:
// the inventory has just taken it, or it has just left the inventory to go home or onto a target.

#include "engine/object/GameObject.h"

#include <functional>

namespace game {

struct IInventoryActions {
    virtual ~IInventoryActions() = default;
    /// Called only after the inventory accepted the item.
    virtual void OnAddToInventory() = 0;
    /// Goes back to where it was last picked up; `executeOnComplete` runs on arrival.
    virtual void OnRemoveFromInventory(std::function<void()> executeOnComplete) = 0;
    /// Goes onto `target`; `executeOnComplete` runs when the placement is done.
    virtual void OnRemoveFromInventoryToPosition(engine::GameObject* target, std::function<void()> executeOnComplete) = 0;
};

}  // namespace game
