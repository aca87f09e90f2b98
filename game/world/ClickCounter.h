#pragma once
// An object that answers a set number of clicks ("click it N times"): each click counts one more,
// sets an integer of its state machine to the count and fires a trigger, so that each click shows
// the next drawn state; the click that reaches the target calls OnTargetReached and then turns the
// collider off, so later clicks find nothing. A derived component names its integer, trigger and
// target (Counting) and reflects the three fields under its own names.

#include "engine/anim/AnimatorComponent.h"
#include "engine/physics/Collider2D.h"
#include "game/world/ExtendedBehavior.h"
#include "game/world/IMouseClickActions.h"

#include <string_view>

namespace game {

class ClickCounter : public ExtendedBehavior, public IMouseClickActions {
public:
    struct Counting {
        int target = 1;
        std::string_view integer;  ///< set to the count at each click
        std::string_view trigger;  ///< fired after it
    };

    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    /// Clicks counted so far; 0 when the component is made.
    int count = 0;
    engine::Ref<engine::AnimatorComponent> countAnimator;
    engine::Ref<engine::Collider2D> countCollider;

    static void Reflect(engine::Reflector<ClickCounter>&) {}

protected:
    virtual Counting Rule() const = 0;
    /// After the count went up, before the state machine hears of it (a click's sound).
    virtual void OnCounted() {}
    /// The counted click that made `count` equal to the target.
    virtual void OnTargetReached() = 0;
};

}  // namespace game
