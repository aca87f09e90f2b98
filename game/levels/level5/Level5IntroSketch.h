#pragma once
// The pencil sketch over level 5's first view (the shared IntroSketch: it answers 5 s after it
// starts, and one click only). The click greys the drawn sketch and fades it out while the sketch
// beneath it dissolves (10 s); 7 s after the click Zeri is shut in her clock, and the object goes
// when the dissolve ends.
// Authored: Level5IntroInstance, SketchSpriteRenderers (the kit's SketchSprites; 0: the drawn sketch that fades, its
// material with "_GrayScale"; 1: the sketch whose material's "_Threshold" dissolves).

#include "game/levels/kit/IntroSketch.h"
#include "game/levels/level5/Level5Intro.h"

namespace game {

class Level5IntroSketch : public IntroSketch {
public:
    /// Seconds of the fade and of the dissolve.
    static constexpr float kDissolveSeconds = 10;
    /// Seconds from the click to the imprisonment.
    static constexpr float kImprisonDelay = 7;

    engine::Ref<Level5Intro> Level5IntroInstance;

    static void Reflect(engine::Reflector<Level5IntroSketch>& r);

protected:
    void StartIntro() override;
};

}  // namespace game
