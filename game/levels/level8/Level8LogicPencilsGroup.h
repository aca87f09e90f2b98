#pragma once
// One of the pot's coloured buttons: a click toggles every pencil of its group (groups share
// pencils) and asks the puzzle whether all are hidden. After an accepted click every group is
// locked for 1 s; clicks then are dropped, not queued. A click while any pencil of the group is
// still moving is refused as a whole, and clicks after the puzzle is solved do nothing.
// Authored: level8PencilsPuzzleInstance, groupPencils.

#include "engine/physics/Physics2D.h"
#include "game/world/ExtendedBehavior.h"
#include "game/world/IMouseClickActions.h"

#include <vector>

namespace game {

class Level8LogicPencil;
class Level8PencilsPuzzle;

class Level8LogicPencilsGroup : public ExtendedBehavior, public IMouseClickActions {
public:
    static constexpr float kLockSeconds = 1;

    /// The lock shared by all groups.
    static inline bool StatesAreChanging = false;

    void OnFirstEnabled() override { StatesAreChanging = false; }
    void OnMouseClickObject(engine::RaycastHit2D hit) override;
    void OnMouseRightClickObject(engine::RaycastHit2D) override {}

    engine::Ref<Level8PencilsPuzzle> level8PencilsPuzzleInstance;
    std::vector<engine::Ref<Level8LogicPencil>> groupPencils;

    static void Reflect(engine::Reflector<Level8LogicPencilsGroup>& r);

private:
    bool lockRead() const { return StatesAreChanging; }
};

}  // namespace game
