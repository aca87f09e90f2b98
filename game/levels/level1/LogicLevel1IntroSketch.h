#pragma once
// The sketch that opens level 1: 5 s after it starts the player may click it; the click greys
// it, dissolves it (threshold 0 -> 1 over 6 s) and fades it out, then hands over to Level1Intro
// and deactivates itself. The intro plays once, however often and early the sketch is clicked.
// Authored: Level1IntroInstance (disabled), SketchSprite, SketchSprites (element 1: the dissolve
// material with "_GrayScale" and "_Threshold").

#include "engine/render/SpriteRenderer.h"
#include "game/levels/level1/Level1Intro.h"
#include "game/world/ExtendedBehavior.h"
#include "game/world/IMouseClickActions.h"

#include <vector>

namespace game {

class LogicLevel1IntroSketch : public ExtendedBehavior, public IMouseClickActions {
public:
    /// Seconds before the sketch answers the player.
    static constexpr float kAnswerDelay = 5;
    /// Seconds of the threshold tween, after which the intro takes over.
    static constexpr float kDissolveSeconds = 6;

    void OnStarted() override;
    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    engine::Ref<Level1Intro> Level1IntroInstance;
    engine::Ref<engine::SpriteRenderer> SketchSprite;
    std::vector<engine::Ref<engine::SpriteRenderer>> SketchSprites;

    static void Reflect(engine::Reflector<LogicLevel1IntroSketch>& r);

private:
    void Dissolved();
    engine::SpriteRenderer* DissolveSprite() const;
    bool dissolving_ = false;
};

}  // namespace game
