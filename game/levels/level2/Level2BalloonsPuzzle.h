#pragma once
// The balloons of the crow world, readied by the crow's first click: the third lit one turns the
// others' colliders off, lights Zeri's own balloon and starts the monster's end; 2 s later Zeri
// can be clicked again, for the conclusion.
// Authored: BalloonsAnimator (the balloons' machine, disabled until 15 s into the monster's end),
// ForthBalloonAnimator ("LightUpBaloon"), BalloonsCollider, Level2ZeriInteractionsInstance.

#include "engine/anim/AnimatorComponent.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/levels/level2/Level2ZeriInteractions.h"
#include "game/world/ExtendedBehavior.h"

#include <vector>

namespace game {

class Level2BalloonsPuzzle : public ExtendedBehavior {
public:
    static constexpr int kBalloons = 3;
    /// Seconds from the third balloon to Zeri's clicks.
    static constexpr float kZeriDelay = 2;

    void OnFirstEnabled() override { Instance = this; }
    /// After each lit balloon: the third solves the puzzle.
    void CheckBalloons();

    /// Set when first enabled.
    static inline engine::Ref<Level2BalloonsPuzzle> Instance;
    bool BalloonsAreReady = false;
    engine::Ref<engine::AnimatorComponent> BalloonsAnimator;
    engine::Ref<engine::AnimatorComponent> ForthBalloonAnimator;
    std::vector<engine::Ref<engine::BoxCollider2D>> BalloonsCollider;
    engine::Ref<Level2ZeriInteractions> Level2ZeriInteractionsInstance;
    int LitBalloons = 0;

    static void Reflect(engine::Reflector<Level2BalloonsPuzzle>& r);
};

}  // namespace game
