#pragma once
// The one-slot inventory of a level: the carried object (inventoryObject, the dummy object when
// empty), the fly-in of a new item to the corner slot and its pinning there while the camera
// moves. Opens and closes the inventory menu. Runs after CameraPan so the pinned item follows
// the camera's move of the same frame. Needs a scene object named "dummyInventoryObject".

#include "engine/math/Vec.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/tween/Tween.h"

namespace game {

class InventoryManager : public engine::Component {
public:
    static constexpr int kExecutionOrder = 100;
    /// Viewport point (main camera) where the fly-in ends.
    static constexpr engine::Vec2 kSlotViewport{0.95f, 0.075f};
    /// Viewport point where a carried item is held once it has arrived.
    static constexpr engine::Vec2 kPinnedViewport{0.95f, 0.0725f};
    /// The corner slot's width as a share of the screen's height (160 of the canvas's 1080).
    static constexpr float kSlotViewportHeight = 160.f / 1080;

    void OnStarted() override;
    void OnFrame() override;

    /// Takes `obj` and flies it to the slot over 1 s; false (logged) while an item is carried.
    bool AddObjectToInventory(engine::GameObject* obj);
    /// Empties the slot without moving the item; false (logged) when already empty.
    bool RemoveObjectFromInventory();
    /// Whether a carried item sits on the slot's point of the screen now (for checks and scripts).
    bool carriedItemInSlot() const;
    /// Whether `item` is the carried item (false for null or while the slot is empty).
    bool Holds(const engine::GameObject* item) const { return item && inventoryIsFull && inventoryObject.Get() == item; }

    engine::Ref<engine::GameObject> inventoryObject;
    bool inventoryIsFull = false;
    engine::Ref<engine::GameObject> dummyInventoryObject;
    /// The carried item's fly-in has finished (shared by every inventory manager).
    static inline bool objectMovedToInventory = false;

    static void Reflect(engine::Reflector<InventoryManager>& r);

private:
    engine::Tween flyIn_;
};

}  // namespace game
