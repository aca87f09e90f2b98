#pragma once
// The pencil sketch over the level's first view: 5 s after it starts the pointer and the clicks
// come back, and a click on it starts the zoom-out to the whole courtyard while the sketch greys,
// breaks up and fades (10 s), then goes. It answers one click only: the intro plays once, and
// later clicks reach what lies under the fading sketch.
// Authored: Level3CameraDirectorInstance, SketchSprites (0: the sketch with the "_GrayScale" and
// "_Threshold" material; 1 and 2: overlays faded by their alpha).

#include "engine/render/SpriteRenderer.h"
#include "game/levels/level3/Level3CameraDirector.h"
#include "game/world/ExtendedBehavior.h"
#include "game/world/IMouseClickActions.h"

#include <vector>

namespace game {

class Level3IntroSketch : public ExtendedBehavior, public IMouseClickActions {
public:
    static constexpr float kAnswerDelay = 5;
    static constexpr float kFadeSeconds = 10;

    void OnStarted() override;
    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    engine::Ref<Level3CameraDirector> Level3CameraDirectorInstance;
    std::vector<engine::Ref<engine::SpriteRenderer>> SketchSprites;
    /// Set by the first click.
    bool clicked = false;

    static void Reflect(engine::Reflector<Level3IntroSketch>& r);

private:
    engine::SpriteRenderer* Sprite(std::size_t i) const { return i < SketchSprites.size() ? SketchSprites[i].Get() : nullptr; }
};

}  // namespace game
