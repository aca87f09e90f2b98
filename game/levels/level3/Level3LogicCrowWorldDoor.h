#pragma once
// The locked door of the crow world: a click on it only rattles it ("DoorIsLocked"). Its lock
// opens it (OpenDoor): unlock and door sounds, "DoorIsOpen", the camera on the doorway and back,
// the door sound again 4 s later, and the cat comes out once its appearance's length and 4 s
// more have passed. Authored: DoorAnimator, DoorCollider, Level3LogicCatInstance,
// Level3CameraDirectorInstance.

#include "engine/anim/AnimatorComponent.h"
#include "engine/physics/Collider2D.h"
#include "game/levels/level3/Level3CameraDirector.h"
#include "game/levels/level3/Level3LogicCat.h"
#include "game/world/ExtendedBehavior.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class Level3LogicCrowWorldDoor : public ExtendedBehavior, public IMouseClickActions {
public:
    static constexpr float kSecondDoorSoundSeconds = 4;
    static constexpr float kCatAfterAppearanceSeconds = 4;

    void OnMouseClickObject(engine::RaycastHit2D) override { DoorGivesClickFeedback(); }
    /// The door rattles: it is locked.
    void DoorGivesClickFeedback();
    void OpenDoor();

    engine::Ref<engine::AnimatorComponent> DoorAnimator;
    engine::Ref<engine::Collider2D> DoorCollider;
    engine::Ref<Level3LogicCat> Level3LogicCatInstance;
    engine::Ref<Level3CameraDirector> Level3CameraDirectorInstance;

    static void Reflect(engine::Reflector<Level3LogicCrowWorldDoor>& r);
};

}  // namespace game
