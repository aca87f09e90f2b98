#pragma once
// The sketch that opens level 1 (the kit's IntroSketch: it answers after 5 s, once): the level
// opens in the cat world with the gate open, so the sketch closes it itself until then. The click
// greys it, dissolves it (threshold 0 -> 1 over 6 s) and fades it out, then hands over to
// Level1Intro and deactivates itself.
// Authored: Level1IntroInstance (disabled), SketchSprite, SketchSprites (element 1: the dissolve
// material with "_GrayScale" and "_Threshold").

#include "engine/render/SpriteRenderer.h"
#include "game/levels/kit/IntroSketch.h"
#include "game/levels/level1/Level1Intro.h"

namespace game {

class LogicLevel1IntroSketch : public IntroSketch {
public:
    /// Seconds of the threshold tween, after which the intro takes over.
    static constexpr float kDissolveSeconds = 6;

    void OnStarted() override;

    engine::Ref<Level1Intro> Level1IntroInstance;
    engine::Ref<engine::SpriteRenderer> SketchSprite;

    static void Reflect(engine::Reflector<LogicLevel1IntroSketch>& r);

protected:
    void StartIntro() override;

private:
    void Dissolved();
};

}  // namespace game
