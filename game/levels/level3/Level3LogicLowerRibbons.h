#pragma once
// The lower set of ribbons: each click ties one more back (integer "LowerRibbonsState" and
// "ChangeState"), with the ribbon sound; the third click fixes the set, tells the puzzle and
// leaves the set unclickable. Authored: Level3RibbonsPuzzleInstance, LowerRibbonsBoxCollider,
// LowerRibbonsAnimator.

#include "game/levels/level3/Level3RibbonsPuzzle.h"
#include "game/world/ClickCounter.h"

namespace game {

class Level3LogicLowerRibbons : public ClickCounter {
public:
    static constexpr int kClicksToFix = 3;

    void OnStarted() override { count = 0; }

    engine::Ref<Level3RibbonsPuzzle> Level3RibbonsPuzzleInstance;

    static void Reflect(engine::Reflector<Level3LogicLowerRibbons>& r);

protected:
    Counting Rule() const override { return {kClicksToFix, "LowerRibbonsState", "ChangeState"}; }
    void OnCounted() override;
    void OnTargetReached() override;
};

}  // namespace game
