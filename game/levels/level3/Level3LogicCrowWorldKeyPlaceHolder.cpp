/*
 * Offers the carried key to the lock and splits on the answer: taken, the door opens later from
 * the callback; refused, it rattles at once.
 */
#include "game/levels/level3/Level3LogicCrowWorldKeyPlaceHolder.h"

#include "game/inventory/CarriedItemProtocol.h"

namespace game {

void Level3LogicCrowWorldKeyPlaceHolder::OnMouseClickObject(engine::RaycastHit2D) {
    // Copied into locals so that the callback holds these references and not this component.
    engine::Ref<engine::Collider2D> lock = LockCollider;
    engine::Ref<Level3LogicCrowWorldDoor> door = LogicCrowWorldDoorInstance;
    const bool took = CarriedItemProtocol::PlaceOn(gameObject(), Key.Get(), {}, [lock, door] {
        if (auto* c = lock.Get()) c->enabled(false);
        if (auto* d = door.Get()) d->OpenDoor();
    });
    // Without this return the door would rattle while the key is still on its way.
    if (took) return;
    if (auto* d = door.Get()) d->DoorGivesClickFeedback();
}

void Level3LogicCrowWorldKeyPlaceHolder::Reflect(engine::Reflector<Level3LogicCrowWorldKeyPlaceHolder>& r) {
    using C = Level3LogicCrowWorldKeyPlaceHolder;
    r.Field("Key", &C::Key).Field("LockCollider", &C::LockCollider).Field("LogicCrowWorldDoorInstance", &C::LogicCrowWorldDoorInstance);
}

}  // namespace game
