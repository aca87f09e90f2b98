#pragma once
// The upper set of ribbons: each click ties one more back (integer "UpperRibbonsState" and
// "ChangeState"), with the ribbon sound; the fourth click fixes the set, tells the puzzle and
// leaves the set unclickable. Authored: Level3RibbonsPuzzleInstance, UpperRibbonsBoxCollider,
// UpperRibbonsAnimator.

#include "game/levels/level3/Level3RibbonsPuzzle.h"
#include "game/world/ClickCounter.h"

namespace game {

class Level3LogicUpperRibbons : public ClickCounter {
public:
    static constexpr int kClicksToFix = 4;

    void OnStarted() override { count = 0; }

    engine::Ref<Level3RibbonsPuzzle> Level3RibbonsPuzzleInstance;

    static void Reflect(engine::Reflector<Level3LogicUpperRibbons>& r);

protected:
    Counting Rule() const override { return {kClicksToFix, "UpperRibbonsState", "ChangeState"}; }
    void OnCounted() override;
    void OnTargetReached() override;
};

}  // namespace game
