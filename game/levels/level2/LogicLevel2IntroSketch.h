#pragma once
// The pencil sketch that opens Level 2: 5 s after it is first enabled the pointer and the clicks
// come back, for the sketch alone (nothing else of either world answers before the intro has
// run). Its click turns the music from the intro loop to the main music and dissolves the sketch
// (greyed; threshold up and alpha down over 10 s together); then the rain starts and the sketch
// goes. It answers one click only.
// Authored: Level2IntroInstance, SketchAnimator, SketchSpriteRenderer (faded out), SketchFinalSprite,
// SketchSpriteRenderers (element 0: the "_GrayScale" and "_Threshold" material).

#include "engine/anim/AnimatorComponent.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/level2/Level2Intro.h"
#include "game/world/ExtendedBehavior.h"
#include "game/world/IMouseClickActions.h"

#include <vector>

namespace game {

class LogicLevel2IntroSketch : public ExtendedBehavior, public IMouseClickActions {
public:
    /// Seconds before the sketch answers the player.
    static constexpr float kAnswerDelay = 5;
    /// Seconds of the dissolve, after which the rain starts.
    static constexpr float kDissolveSeconds = 10;

    void OnFirstEnabled() override;
    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    engine::Ref<Level2Intro> Level2IntroInstance;
    engine::Ref<engine::AnimatorComponent> SketchAnimator;
    engine::Ref<engine::SpriteRenderer> SketchSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> SketchFinalSprite;
    std::vector<engine::Ref<engine::SpriteRenderer>> SketchSpriteRenderers;
    /// Set by the first click.
    bool clicked = false;

    static void Reflect(engine::Reflector<LogicLevel2IntroSketch>& r);

private:
    void Dissolved();
};

}  // namespace game
