#pragma once
// The lock on Zeri's clock door, the end of level 5: clicked while Zeri's lock key is carried,
// the key goes into the lock, the camera comes close and the door is unlocked and opened; Zeri
// steps out and 10 s later the level ends. The progress is saved as soon as the key is used, so
// a player who quits during the ending keeps the level. Any other click does nothing.
// Authored: ZeriLockKey, ZeriAnimator (off until Zeri steps out), LockAnimator, ClockDoorAnimator,
// Inventory, LevelEndEvent, ZeriLockKeyInventoryAction, Level5CameraDirectorInstance.

#include "engine/anim/AnimatorComponent.h"
#include "game/inventory/InventoryManager.h"
#include "game/levels/level5/Level5CameraDirector.h"
#include "game/world/EndOfLevelEvent.h"
#include "game/world/ExtendedBehavior.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class Level5InventoryActionsZeriLockKey;

class Level5LogicZeriLock : public ExtendedBehavior, public IMouseClickActions {
public:
    /// Seconds after the lock's first clip before the door opens.
    static constexpr float kAfterUnlock = 2;
    /// Seconds from the open door to Zeri stepping out, and from then to the level's end.
    static constexpr float kBeforeZeri = 3, kBeforeEnd = 10;

    void OnFirstEnabled() override;
    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    /// "Unlock" with its sound, the door opens, Zeri steps out, the level ends.
    void UnlockClockDoor();

    engine::Ref<engine::GameObject> ZeriLockKey;
    engine::Ref<engine::AnimatorComponent> ZeriAnimator;
    engine::Ref<engine::AnimatorComponent> LockAnimator;
    engine::Ref<engine::AnimatorComponent> ClockDoorAnimator;
    engine::Ref<InventoryManager> Inventory;
    engine::Ref<EndOfLevelEvent> LevelEndEvent;
    engine::Ref<Level5InventoryActionsZeriLockKey> ZeriLockKeyInventoryAction;
    engine::Ref<Level5CameraDirector> Level5CameraDirectorInstance;

    static void Reflect(engine::Reflector<Level5LogicZeriLock>& r);
};

}  // namespace game
