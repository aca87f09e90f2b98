#pragma once
// The statue's fourth flame: 2 s after the third hand is raised it rises 2.5 units into the
// statue's hand, fading in (5 s), with more balloons in the sky and a shake of the cat camera; 4 s
// later the camera shows it and it can be taken (it is a piece of the graves puzzle).
// Authored: ForthFlame (its object inactive until it rises; it carries a box collider).

#include "engine/render/SpriteRenderer.h"
#include "game/world/ExtendedBehavior.h"

namespace game {

class Level2StatuePuzzle : public ExtendedBehavior {
public:
    static constexpr float kRiseDelay = 2;
    static constexpr float kRiseHeight = 2.5f;
    static constexpr float kRiseSeconds = 5;
    /// Seconds from the rise's start to the camera beat and the flame's collider.
    static constexpr float kShowSeconds = 4;

    void OnCreated() override { Instance = this; }
    /// Called by the statue once its three hands are up.
    void HandsAreRaised();

    static inline engine::Ref<Level2StatuePuzzle> Instance;
    engine::Ref<engine::SpriteRenderer> ForthFlame;

    static void Reflect(engine::Reflector<Level2StatuePuzzle>& r);

private:
    void Rise();
};

}  // namespace game
