/*
 * Supplies the lower set's own parts of the click counting in ClickCounter: the sound for a
 * counted click and the report to the ribbons puzzle at the target.
 */
#include "game/levels/level3/Level3LogicLowerRibbons.h"

#include "game/levels/level3/Level3SFXFunctions.h"

namespace game {

void Level3LogicLowerRibbons::OnCounted() { Level3SFXFunctions::PlaySound(&Level3SFXFunctions::PlayRibbonMove); }

void Level3LogicLowerRibbons::OnTargetReached() {
    auto* puzzle = Level3RibbonsPuzzleInstance.Get();
    if (!puzzle) return;
    // Raised before the check, so that the puzzle judges with this set already marked as fixed.
    puzzle->LowerRibbonsAreFixed = true;
    puzzle->CheckIfPuzzleIsSolved();
}

void Level3LogicLowerRibbons::Reflect(engine::Reflector<Level3LogicLowerRibbons>& r) {
    using C = Level3LogicLowerRibbons;
    r.Field("Level3RibbonsPuzzleInstance", &C::Level3RibbonsPuzzleInstance)
        .Field("LowerRibbonsBoxCollider", static_cast<engine::Ref<engine::Collider2D> C::*>(&ClickCounter::countCollider))
        .Field("LowerRibbonsAnimator", static_cast<engine::Ref<engine::AnimatorComponent> C::*>(&ClickCounter::countAnimator))
        .Field("NumberOfFixedRibbons", static_cast<int C::*>(&ClickCounter::count));
}

}  // namespace game
