#pragma once
// A nudge for a stuck player: after idleSeconds of game time with the gate open and no click
// that set anything going, the object the level needs next (its INextStep says which) glows
// once, softly, and the wait begins again. A level that names nothing gets nothing. Sits beside
// the dispatcher in the level rig. Authored: idleSeconds (90), glowSeconds (3), glowColor.

#include "engine/object/Component.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class WhereToGoHint : public engine::Component {
public:
    void OnFrame() override;

    /// Seconds of idle, gate-open game time so far.
    float idle() const { return idle_; }
    /// Hints given in this scene.
    int hintsShown() const { return hintsShown_; }

    float idleSeconds = 90;
    /// Seconds of the glow, in and out.
    float glowSeconds = 3;
    engine::Color glowColor{1.f, 0.93f, 0.7f, 1.f};

    static void Reflect(engine::Reflector<WhereToGoHint>& r);

private:
    void Glow(engine::GameObject& target);
    engine::Routine FadeAndRemove(engine::Ref<engine::SpriteGlowComponent> glow);

    float idle_ = 0;
    int seenClicks_ = -1;
    int hintsShown_ = 0;
};

}  // namespace game
