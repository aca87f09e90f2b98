#pragma once
// The pencil sketch over the level's first view (the shared IntroSketch): its click starts the
// zoom-out to the whole courtyard while the sketch greys, breaks up and fades (10 s), then goes.
// Authored: Level3CameraDirectorInstance, SketchSprites (0: the sketch with the "_GrayScale" and
// "_Threshold" material; 1 and 2: overlays faded by their alpha).

#include "game/levels/kit/IntroSketch.h"
#include "game/levels/level3/Level3CameraDirector.h"

namespace game {

class Level3IntroSketch : public IntroSketch {
public:
    static constexpr float kFadeSeconds = 10;

    engine::Ref<Level3CameraDirector> Level3CameraDirectorInstance;

    static void Reflect(engine::Reflector<Level3IntroSketch>& r);

protected:
    void StartIntro() override;
};

}  // namespace game
