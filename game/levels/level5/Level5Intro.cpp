/*
 * Runs the opening as a chain in which each step schedules the next: door, lock, camera, then
 * control returned.
 */
#include "game/levels/level5/Level5Intro.h"

#include "game/levels/kit/Staging.h"
#include "game/levels/level5/Level5SFXFunctions.h"

namespace game {

void Level5Intro::OnFirstEnabled() { Staging::StartLevelIn(SceneLayerNames::CROW); }

void Level5Intro::ImprisoneZeri() {
    Staging::SetTrigger(ClockDoorAnimator, "CloseDoor");
    Level5SFXFunctions::PlayOne(&Level5SFXFunctions::ClockDoorClose);
    // The wait adds the margin to the clip's length: a 1.5 s clip would give 3.5 s before the
    // lock.
    WaitAndThenDo(Staging::FirstClipLength(ClockDoorAnimator) + kMargin, [this] { LockZeri(); });
}

void Level5Intro::LockZeri() {
    Staging::SetTrigger(LockAnimator, "Lock");
    // The director is looked up when the wait ends, not when the lock starts. EndDirection runs as
    // the zoom's completion, because the director does not give control back itself.
    WaitAndThenDo(Staging::FirstClipLength(LockAnimator) + kMargin, [this] {
        if (auto* director = Level5CameraDirectorInstance.Get())
            director->ZoomOutFromIntroToFullScreen([] { Staging::EndDirection(); });
    });
}

void Level5Intro::Reflect(engine::Reflector<Level5Intro>& r) {
    r.Field("Level5CameraDirectorInstance", &Level5Intro::Level5CameraDirectorInstance)
        .Field("ClockDoorAnimator", &Level5Intro::ClockDoorAnimator)
        .Field("LockAnimator", &Level5Intro::LockAnimator)
        .Method("ImprisoneZeri", &Level5Intro::ImprisoneZeri)
        .Method("LockZeri", &Level5Intro::LockZeri);
}

}  // namespace game
