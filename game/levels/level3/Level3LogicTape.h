#pragma once
// A tape on the shelf: while the room's power is on, a click plays it for good (trigger "Play",
// its notes rise) and asks the tapes puzzle; with the power off the click does nothing.
// Authored: Level3LogicRibbonsPowerKeyInstance, Level3TapesPuzzleInstance, TapeNotes (inactive
// until it plays), TapeCollider, TapeAnimator.

#include "engine/anim/AnimatorComponent.h"
#include "engine/physics/Collider2D.h"
#include "game/levels/level3/Level3LogicRibbonsPowerKey.h"
#include "game/levels/level3/Level3TapesPuzzle.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class Level3LogicTape : public engine::Component, public IMouseClickActions {
public:
    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    engine::Ref<Level3LogicRibbonsPowerKey> Level3LogicRibbonsPowerKeyInstance;
    engine::Ref<Level3TapesPuzzle> Level3TapesPuzzleInstance;
    engine::Ref<engine::GameObject> TapeNotes;
    engine::Ref<engine::Collider2D> TapeCollider;
    engine::Ref<engine::AnimatorComponent> TapeAnimator;

    static void Reflect(engine::Reflector<Level3LogicTape>& r);
};

}  // namespace game
