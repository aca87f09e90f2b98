/*
 * Runs the end of the level as one chain started by a click with the key. The click uses up the
 * key, saves, and starts the camera; the camera's callback starts UnlockClockDoor, whose nested
 * timers open the door, release Zeri and end the level. Each timer is started inside the one
 * before it, so lengthening one delay pushes back everything after it.
 */
#include "game/levels/level5/Level5LogicZeriLock.h"

#include "game/levels/kit/Staging.h"
#include "game/levels/level5/Level5InventoryActionsZeriLockKey.h"
#include "game/levels/level5/Level5SFXFunctions.h"

namespace game {

void Level5LogicZeriLock::OnFirstEnabled() {
    if (!Inventory) Inventory = Staging::Find<InventoryManager>();
}

void Level5LogicZeriLock::OnMouseClickObject(engine::RaycastHit2D) {
    auto* inventory = Inventory.Get();
    engine::GameObject* key = ZeriLockKey.Get();
    if (!inventory || !inventory->Holds(key)) return;
    // Removing the key from the inventory does not end its use here: the same object is handed to
    // the inventory action at the end of this method.
    key->SetActive(false);
    (void)inventory->RemoveObjectFromInventory();
    // The ending is under way: quitting now must not lose the level.
    Staging::SaveProgress();
    // The lock opens when the director calls back, not at the click itself, so the timers start
    // from that moment.
    if (auto* director = Level5CameraDirectorInstance.Get()) director->OutroZoomOnZeri([this] { UnlockClockDoor(); });
    if (auto* actions = ZeriLockKeyInventoryAction.Get()) actions->OnRemoveFromInventoryToPosition(key, {});
}

void Level5LogicZeriLock::UnlockClockDoor() {
    Staging::SetTrigger(LockAnimator, "Unlock");
    Level5SFXFunctions::PlayOne(&Level5SFXFunctions::ClockDoorOpen);
    // With a lock clip of 1.5 s the door opens at 3.5 s, Zeri's animator starts at 6.5 s and the
    // level ends at 16.5 s, all counted from the "Unlock" trigger.
    WaitAndThenDo(Staging::FirstClipLength(LockAnimator) + kAfterUnlock, [this] {
        Staging::SetTrigger(ClockDoorAnimator, "OpenDoor");
        WaitAndThenDo(kBeforeZeri, [this] {
            if (auto* zeri = ZeriAnimator.Get()) zeri->enabled(true);
            WaitAndThenDo(kBeforeEnd, [this] { Staging::EndLevel(LevelEndEvent.Get()); });
        });
    });
}

void Level5LogicZeriLock::Reflect(engine::Reflector<Level5LogicZeriLock>& r) {
    using C = Level5LogicZeriLock;
    r.Field("ZeriLockKey", &C::ZeriLockKey)
        .Field("ZeriAnimator", &C::ZeriAnimator)
        .Field("LockAnimator", &C::LockAnimator)
        .Field("ClockDoorAnimator", &C::ClockDoorAnimator)
        .Field("Inventory", &C::Inventory)
        .Field("LevelEndEvent", &C::LevelEndEvent)
        .Field("ZeriLockKeyInventoryAction", &C::ZeriLockKeyInventoryAction)
        .Field("Level5CameraDirectorInstance", &C::Level5CameraDirectorInstance)
        .Method("UnlockClockDoor", &C::UnlockClockDoor);
}

}  // namespace game
