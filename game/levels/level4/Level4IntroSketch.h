#pragma once
// The sketch over level 4's first frame: 5 s after it starts the player may click it; the click
// zooms the camera out to the room, greys the sketch and dissolves it (threshold 0 -> 1 over 10 s)
// while the overlay fades; the sketch is gone after 5 s, the whole object after 10 s.
// Authored: cameraDirector, SketchSprites (0: the sketch, its material with "_GrayScale" and
// "_Threshold"; 1: the overlay faded by its alpha).

#include "engine/render/SpriteRenderer.h"
#include "game/levels/level4/Level4CameraDirector.h"
#include "game/world/ExtendedBehavior.h"
#include "game/world/IMouseClickActions.h"

#include <vector>

namespace game {

class Level4IntroSketch : public ExtendedBehavior, public IMouseClickActions {
public:
    /// Seconds before the sketch answers, and before the dissolving sketch is taken away.
    static constexpr float kAnswerDelay = 5;
    /// Seconds of the dissolve and of the overlay's fade.
    static constexpr float kDissolveSeconds = 10;

    void OnStarted() override;
    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    engine::Ref<Level4CameraDirector> cameraDirector;
    std::vector<engine::Ref<engine::SpriteRenderer>> SketchSprites;

    static void Reflect(engine::Reflector<Level4IntroSketch>& r);

private:
    engine::SpriteRenderer* Sprite(std::size_t index) const;
    bool dissolving_ = false;
};

}  // namespace game
