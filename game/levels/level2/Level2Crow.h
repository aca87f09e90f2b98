#pragma once
// The crow of the cat world, the way back to the crow world: hidden from the start (it hides
// itself when created) until the graves are put right; it then appears (its state machine's first
// clip) with a shake of the cat camera. A click starts a switch to the crow world, and the first
// one readies the balloons ("Dim" on each of BalloonsAnimator).
// Authored: BalloonsAnimator.

#include "engine/anim/AnimatorComponent.h"
#include "game/world/WorldSwitchTrigger.h"

#include <vector>

namespace game {

class Level2Crow : public WorldSwitchTrigger {
public:
    /// Set when created.
    static inline engine::Ref<Level2Crow> Instance;

    void OnCreated() override;
    void OnMouseClickObject(engine::RaycastHit2D hit) override;
    /// Shows the crow and shakes the cat camera; returns the seconds of its appearance.
    float MakeCrowVisibleAndReturnEndTime();

    std::vector<engine::Ref<engine::AnimatorComponent>> BalloonsAnimator;

    static void Reflect(engine::Reflector<Level2Crow>& r);
};

}  // namespace game
