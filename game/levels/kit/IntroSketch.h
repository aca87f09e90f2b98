#pragma once
// The pencil sketch over a level's first view (levels 1, 2, 3, 4, 5 and 7; Level 1's, opening in
// the cat world, closes the gate itself until the delay): 5 s after it starts the pointer and the
// clicks come back, and a click on it closes the gate and hands over to the level (StartIntro). It
// answers one click only: its colliders go, so that later clicks reach the room beneath it while
// it fades, and the intro never plays twice.
// A level whose room must not answer before its intro has run sets answersAlone_: until the
// click the sketch is the only thing that answers. Dissolve() is the fade the levels share,
// DissolveAway() the same ending in the sketch's going. Authored: SketchSprites (0: the sketch,
// its material with "_GrayScale" and "_Threshold"; the others: overlays faded by their alpha; a
// level's own fade may read them otherwise).

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/world/ExtendedBehavior.h"
#include "game/world/IMouseClickActions.h"

#include <functional>
#include <vector>

namespace game {

class IntroSketch : public ExtendedBehavior, public IMouseClickActions {
public:
    /// Seconds before the sketch answers the player.
    static constexpr float kAnswerDelay = 5;

    void OnStarted() override;
    void OnMouseClickObject(engine::RaycastHit2D hit) final;

    std::vector<engine::Ref<engine::SpriteRenderer>> SketchSprites;
    /// Set by the first click.
    bool clicked = false;

    static void Reflect(engine::Reflector<IntroSketch>& r);

protected:
    /// The level's intro, started by the first click once the gate has closed.
    virtual void StartIntro() {}
    /// Greys the sketch ("_GrayScale" 30) and dissolves it ("_Threshold" 0 to 1) while every
    /// overlay fades out (alpha 1 to 0), all over `seconds` with back ease-out. Returns the first
    /// overlay's fade, whose end is the sketch's (an invalid tween without an overlay).
    engine::Tween Dissolve(float seconds);
    /// Dissolve(seconds), then the sketch's object goes and `then` runs: when the first overlay's
    /// fade ends, or `seconds` later without an overlay (the level starts either way).
    void DissolveAway(float seconds, std::function<void()> then = {});
    engine::SpriteRenderer* Sprite(std::size_t i) const { return i < SketchSprites.size() ? SketchSprites[i].Get() : nullptr; }

    /// The sketch alone answers the clicks from the moment it answers to its click.
    bool answersAlone_ = false;
};

}  // namespace game
