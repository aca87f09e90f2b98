/*
 * Counts clicks in a fixed sequence whose variable parts come from Rule and two hooks.
 */
#include "game/world/ClickCounter.h"

namespace game {

void ClickCounter::OnMouseClickObject(engine::RaycastHit2D) {
    const Counting rule = Rule();
    ++count;
    OnCounted();
    if (auto* a = countAnimator.Get()) {
        a->SetInteger(rule.integer, count);
        a->SetTrigger(rule.trigger);
    }
    // Tested for equality, so a count already past the target does not call OnTargetReached again.
    if (count != rule.target) return;
    OnTargetReached();
    if (auto* c = countCollider.Get()) c->enabled(false);
}

}  // namespace game
