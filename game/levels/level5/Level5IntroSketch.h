#pragma once
// The pencil sketch over level 5's first view: 5 s after it is first enabled the pointer and the
// clicks come back; a click takes them away again, greys the sketch and fades it out while the
// sketch beneath it dissolves (10 s), and 7 s after the click Zeri is shut in her clock. It
// answers one click; the object goes when the dissolve ends.
// Authored: Level5IntroInstance, SketchSpriteRenderers (0: the drawn sketch that fades, its
// material with "_GrayScale"; 1: the sketch whose material's "_Threshold" dissolves).

#include "engine/render/SpriteRenderer.h"
#include "game/levels/level5/Level5Intro.h"
#include "game/world/ExtendedBehavior.h"
#include "game/world/IMouseClickActions.h"

#include <vector>

namespace game {

class Level5IntroSketch : public ExtendedBehavior, public IMouseClickActions {
public:
    /// Seconds before the sketch answers.
    static constexpr float kAnswerDelay = 5;
    /// Seconds of the fade and of the dissolve.
    static constexpr float kDissolveSeconds = 10;
    /// Seconds from the click to the imprisonment.
    static constexpr float kImprisonDelay = 7;

    void OnFirstEnabled() override;
    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    engine::Ref<Level5Intro> Level5IntroInstance;
    std::vector<engine::Ref<engine::SpriteRenderer>> SketchSpriteRenderers;
    /// Set by the first click.
    bool clicked = false;

    static void Reflect(engine::Reflector<Level5IntroSketch>& r);

private:
    engine::SpriteRenderer* Sprite(std::size_t index) const;
};

}  // namespace game
