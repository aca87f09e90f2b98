/*
 * Rattles the door while it is locked and runs the whole opening once its lock calls OpenDoor.
 * Sounds, animation and camera start in the same call, while the second door sound and the cat run
 * on timers of their own, so none of them waits for the camera.
 */
#include "game/levels/level3/Level3LogicCrowWorldDoor.h"

#include "game/levels/kit/Staging.h"
#include "game/levels/level3/Level3SFXFunctions.h"

namespace game {

void Level3LogicCrowWorldDoor::DoorGivesClickFeedback() {
    if (auto* a = DoorAnimator.Get()) a->SetTrigger("DoorIsLocked");
}

void Level3LogicCrowWorldDoor::OpenDoor() {
    Level3SFXFunctions::PlaySound(&Level3SFXFunctions::PlayUnlockCrowWorldLock);
    Level3SFXFunctions::PlaySound(&Level3SFXFunctions::PlayCrowWorldDoorOpen);
    if (auto* a = DoorAnimator.Get()) a->SetTrigger("DoorIsOpen");
    // With the collider off, clicks no longer reach the door, so an open door does not get the
    // "DoorIsLocked" trigger.
    if (auto* c = DoorCollider.Get()) c->enabled(false);
    if (auto* director = Level3CameraDirectorInstance.Get())
        director->ZoomInThenOut(&Level3CameraDirector::ZoomOnCatAppearance, &Level3CameraDirector::ZoomOutFromCatAppearanceToFullScreen,
                                &Staging::EndDirection);
    WaitAndThenDo(kSecondDoorSoundSeconds, [] { Level3SFXFunctions::PlaySound(&Level3SFXFunctions::PlayCrowWorldDoorOpen); });
    auto* cat = Level3LogicCatInstance.Get();
    auto* catAnimator = cat ? cat->CatAnimator.Get() : nullptr;
    // The waits add up: with a 2 s first clip the cat appears 2 + 4 = 6 s after the opening, and
    // CatAppeares waits the clip's 2 s again, so it is clickable at 8 s. Without a cat or animator
    // the first wait is 0.
    WaitAndThenDo(catAnimator ? catAnimator->ClipLength(0) : 0, [this] {
        WaitAndThenDo(kCatAfterAppearanceSeconds, [this] {
            if (auto* c = Level3LogicCatInstance.Get()) c->CatAppeares();
        });
    });
}

void Level3LogicCrowWorldDoor::Reflect(engine::Reflector<Level3LogicCrowWorldDoor>& r) {
    using C = Level3LogicCrowWorldDoor;
    r.Field("DoorAnimator", &C::DoorAnimator)
        .Field("DoorCollider", &C::DoorCollider)
        .Field("Level3LogicCatInstance", &C::Level3LogicCatInstance)
        .Field("Level3CameraDirectorInstance", &C::Level3CameraDirectorInstance)
        .Method("DoorGivesClickFeedback", &C::DoorGivesClickFeedback)
        .Method("OpenDoor", &C::OpenDoor);
}

}  // namespace game
