#pragma once
// A stone monster's bell: a click rings it; until the stone clocks are solved its monster then
// shuts its mouth (after the ring's first clip) and, half a second later, the bells' puzzle looks
// whether every mouth is shut. Authored: BellAnimator, MonsterAnimator, Level5CatPuzzleInstance.

#include "engine/anim/AnimatorComponent.h"
#include "game/world/ExtendedBehavior.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class Level5CatPuzzle;

class Level5LogicMonsterBell : public ExtendedBehavior, public IMouseClickActions {
public:
    /// Seconds from the shut mouth to the check.
    static constexpr float kCheckDelay = 0.5f;

    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    engine::Ref<engine::AnimatorComponent> BellAnimator;
    engine::Ref<engine::AnimatorComponent> MonsterAnimator;
    engine::Ref<Level5CatPuzzle> Level5CatPuzzleInstance;

    static void Reflect(engine::Reflector<Level5LogicMonsterBell>& r);
};

}  // namespace game
