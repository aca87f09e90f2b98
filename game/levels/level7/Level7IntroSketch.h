#pragma once
// The pencil sketch over Zeri at the train window (the kit's IntroSketch: it answers after 5 s,
// once). The click greys and dissolves it over 10 s while its overlay fades, and only when the
// fade is done does the intro zoom out.
// Authored: Level7IntroInstance, SketchAnimator (reference only), SketchSpriteRenderers (0: the
// sketch, its material with "_GrayScale" and "_Threshold"; 1: the overlay faded by its alpha).

#include "engine/anim/AnimatorComponent.h"
#include "game/levels/kit/IntroSketch.h"

namespace game {

class Level7Intro;

class Level7IntroSketch : public IntroSketch {
public:
    /// Seconds of the dissolve and of the overlay's fade.
    static constexpr float kDissolveSeconds = 10;

    engine::Ref<Level7Intro> Level7IntroInstance;
    engine::Ref<engine::AnimatorComponent> SketchAnimator;

    static void Reflect(engine::Reflector<Level7IntroSketch>& r);

protected:
    void StartIntro() override;
};

}  // namespace game
