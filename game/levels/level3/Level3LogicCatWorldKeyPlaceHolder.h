#pragma once
// The cat-world door, the cat-world key's target: clicked with the key carried, it takes it (gone
// at once, in the keyhole 1 s later) and then opens: the camera on the doorway and back, the door
// sound, and 11 s later the crow flies in. Clicked otherwise, nothing happens.
// Authored: Key, DoorAnimator (trigger "Open"), DoorCollider, Level3LogicCrowInstance,
// Level3CameraDirectorInstance.

#include "engine/anim/AnimatorComponent.h"
#include "engine/physics/Collider2D.h"
#include "game/levels/level3/Level3CameraDirector.h"
#include "game/levels/level3/Level3LogicCrow.h"
#include "game/world/ExtendedBehavior.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class Level3LogicCatWorldKeyPlaceHolder : public ExtendedBehavior, public IMouseClickActions {
public:
    static constexpr float kCrowSeconds = 11;

    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    engine::Ref<engine::GameObject> Key;
    engine::Ref<engine::AnimatorComponent> DoorAnimator;
    engine::Ref<engine::Collider2D> DoorCollider;
    engine::Ref<Level3LogicCrow> Level3LogicCrowInstance;
    engine::Ref<Level3CameraDirector> Level3CameraDirectorInstance;

    static void Reflect(engine::Reflector<Level3LogicCatWorldKeyPlaceHolder>& r);

private:
    void KeyArrived();
};

}  // namespace game
