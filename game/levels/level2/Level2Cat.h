#pragma once
// The cat of the crow world, the way to the cat world: hidden from the start (it hides itself
// when created) until the candles call it; then it appears (its state machine's first clip) and a
// click on it starts a switch to the cat world. Editor-bound: PlayCatJumpSFX, PlayCatIdleSFX.

#include "game/world/WorldSwitchTrigger.h"

namespace game {

class Level2Cat : public WorldSwitchTrigger {
public:
    /// Set when created.
    static inline engine::Ref<Level2Cat> Instance;

    void OnCreated() override;
    /// Shows the cat; returns the seconds of its appearance (its state machine's first clip).
    float MakeCatVisibleAndReturnEndTime();
    void PlayCatJumpSFX();
    void PlayCatIdleSFX() {}

    static void Reflect(engine::Reflector<Level2Cat>& r);
};

}  // namespace game
