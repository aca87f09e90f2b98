#pragma once
// Opens level 5 in the crow world with the camera and the pointer taken; once the sketch has
// been clicked, shuts Zeri in her clock: the door closes, then the lock, then the camera zooms
// out to the whole square and control comes back.
// Authored: Level5CameraDirectorInstance, ClockDoorAnimator, LockAnimator.

#include "engine/anim/AnimatorComponent.h"
#include "game/levels/level5/Level5CameraDirector.h"
#include "game/world/ExtendedBehavior.h"

namespace game {

class Level5Intro : public ExtendedBehavior {
public:
    /// Seconds after the door's and the lock's first clips before the next step.
    static constexpr float kMargin = 2;

    void OnFirstEnabled() override;

    /// "CloseDoor" on the clock door with its sound; LockZeri after the door's first clip and 2 s.
    void ImprisoneZeri();
    /// "Lock" on the lock; the zoom-out after the lock's first clip and 2 s.
    void LockZeri();

    engine::Ref<Level5CameraDirector> Level5CameraDirectorInstance;
    engine::Ref<engine::AnimatorComponent> ClockDoorAnimator;
    engine::Ref<engine::AnimatorComponent> LockAnimator;

    static void Reflect(engine::Reflector<Level5Intro>& r);
};

}  // namespace game
