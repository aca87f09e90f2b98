#pragma once
// The sketch over level 4's first frame (the shared IntroSketch): its click zooms the camera out
// to the room while the sketch greys and dissolves (threshold 0 -> 1 over 10 s) and the overlay
// fades; the sketch is gone after 5 s, the whole object after 10 s.
// Authored: cameraDirector, SketchSprites (0: the sketch, its material with "_GrayScale" and
// "_Threshold"; 1: the overlay faded by its alpha).

#include "game/levels/kit/IntroSketch.h"
#include "game/levels/level4/Level4CameraDirector.h"

namespace game {

class Level4IntroSketch : public IntroSketch {
public:
    /// Seconds of the dissolve and of the overlay's fade.
    static constexpr float kDissolveSeconds = 10;

    engine::Ref<Level4CameraDirector> cameraDirector;

    static void Reflect(engine::Reflector<Level4IntroSketch>& r);

protected:
    void StartIntro() override;
};

}  // namespace game
