/*
 * Fills in the hooks that ClickCounter leaves to the upper set: a sound per counted click, and
 * word to the ribbons puzzle when the count is complete.
 */
#include "game/levels/level3/Level3LogicUpperRibbons.h"

#include "game/levels/level3/Level3SFXFunctions.h"

namespace game {

void Level3LogicUpperRibbons::OnCounted() { Level3SFXFunctions::PlaySound(&Level3SFXFunctions::PlayRibbonMove); }

void Level3LogicUpperRibbons::OnTargetReached() {
    auto* puzzle = Level3RibbonsPuzzleInstance.Get();
    // Without a puzzle the clicks still count, but the finished set is reported to no one.
    if (!puzzle) return;
    puzzle->UpperRibbonsAreFixed = true;
    puzzle->CheckIfPuzzleIsSolved();
}

void Level3LogicUpperRibbons::Reflect(engine::Reflector<Level3LogicUpperRibbons>& r) {
    using C = Level3LogicUpperRibbons;
    r.Field("Level3RibbonsPuzzleInstance", &C::Level3RibbonsPuzzleInstance)
        .Field("UpperRibbonsBoxCollider", static_cast<engine::Ref<engine::Collider2D> C::*>(&ClickCounter::countCollider))
        .Field("UpperRibbonsAnimator", static_cast<engine::Ref<engine::AnimatorComponent> C::*>(&ClickCounter::countAnimator))
        .Field("NumberOfFixedRibbons", static_cast<int C::*>(&ClickCounter::count));
}

}  // namespace game
