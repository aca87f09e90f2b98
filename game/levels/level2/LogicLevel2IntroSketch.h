#pragma once
// The pencil sketch that opens Level 2 (the shared IntroSketch: it answers 5 s after it starts,
// and one click only), the only thing of either world that answers before the intro has run. Its
// click turns the music from the intro loop to the main music and dissolves the sketch (greyed;
// threshold up and alpha down over 10 s together); then the rain starts and the sketch goes.
// Authored: Level2IntroInstance, SketchAnimator, SketchSpriteRenderer (faded out), SketchFinalSprite,
// SketchSpriteRenderers (the kit's SketchSprites; element 0: the "_GrayScale" and "_Threshold" material).

#include "engine/anim/AnimatorComponent.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/kit/IntroSketch.h"
#include "game/levels/level2/Level2Intro.h"

namespace game {

class LogicLevel2IntroSketch : public IntroSketch {
public:
    /// Seconds of the dissolve, after which the rain starts.
    static constexpr float kDissolveSeconds = 10;

    // With the gate open the whole graveyard would answer too: Zeri's light counted before her
    // turn, the candles calling the cat before the storm.
    LogicLevel2IntroSketch() { answersAlone_ = true; }

    engine::Ref<Level2Intro> Level2IntroInstance;
    engine::Ref<engine::AnimatorComponent> SketchAnimator;
    engine::Ref<engine::SpriteRenderer> SketchSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> SketchFinalSprite;

    static void Reflect(engine::Reflector<LogicLevel2IntroSketch>& r);

protected:
    void StartIntro() override;

private:
    void Dissolved();
};

}  // namespace game
