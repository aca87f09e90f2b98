#pragma once
// The lock beside the crow-world door: clicked with the crow-world key carried, it takes the key
// (gone at once, in the lock 1 s later), stops answering and opens the door; clicked with anything
// else or nothing, it rattles the door. Authored: Key, LockCollider, LogicCrowWorldDoorInstance.

#include "engine/physics/Collider2D.h"
#include "game/levels/level3/Level3LogicCrowWorldDoor.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class Level3LogicCrowWorldKeyPlaceHolder : public engine::Component, public IMouseClickActions {
public:
    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    engine::Ref<engine::GameObject> Key;
    engine::Ref<engine::Collider2D> LockCollider;
    engine::Ref<Level3LogicCrowWorldDoor> LogicCrowWorldDoorInstance;

    static void Reflect(engine::Reflector<Level3LogicCrowWorldKeyPlaceHolder>& r);
};

}  // namespace game
