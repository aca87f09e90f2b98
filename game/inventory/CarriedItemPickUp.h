#pragma once
// The click handler of a carried item: a left click picks it up, a right click while it is
// carried puts it back home (CarriedItemProtocol: logged, and only when the inventory acted is
// the sound played and the item's IInventoryActions called). Levels derive to give the sounds
// or to do more around the clicks (PickUp and PutBack say whether they acted); as it stands it is the silent handler of a plain item.
// Authored: Inventory (optional: the scene's inventory is found when it is left out).

#include "engine/physics/Physics2D.h"
#include "game/inventory/InventoryManager.h"
#include "game/world/ExtendedBehavior.h"
#include "game/world/IMouseClickActions.h"

#include <functional>

namespace game {

class CarriedItemPickUp : public ExtendedBehavior, public IMouseClickActions {
public:
    void OnMouseClickObject(engine::RaycastHit2D hit) override;
    void OnMouseRightClickObject(engine::RaycastHit2D hit) override;

    /// The inventory to carry the item in; the scene's own when unset.
    engine::Ref<InventoryManager> Inventory;

    static void Reflect(engine::Reflector<CarriedItemPickUp>& r);

protected:
    /// What a left click does: the item into the inventory, with its sound; whether the inventory took it.
    bool PickUp(engine::RaycastHit2D hit);
    /// What a right click does: the carried item back home, with its sound, DropCompletion once
    /// it is there; whether the inventory let it go.
    bool PutBack(engine::RaycastHit2D hit);
    /// The pick-up sound, once the inventory has taken the item; none by default.
    virtual void PlayPickUpSound() {}
    /// The drop sound, once the inventory has let the item go; none by default.
    virtual void PlayDropSound() {}
    /// What runs once a put-back item is home again; nothing by default.
    virtual std::function<void()> DropCompletion() { return {}; }
};

}  // namespace game
