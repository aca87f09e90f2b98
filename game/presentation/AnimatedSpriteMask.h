#pragma once
// A sprite mask that steps through the frames of a SpriteAnimationFrames asset: frame 0 at once,
// each next one 1 / animationSpeed seconds of scaled time later; the mask keeps the last frame.
// The routine is run by whoever awaits it (a sprite view's hooks), so stopping that component's
// routines stops the animation. Authored: spriteAnimation. spriteMask is the mask on this object.

#include "engine/object/Component.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/SpriteAnimationFrames.h"

namespace game {

class AnimatedSpriteMask : public engine::Component {
public:
    void OnFirstEnabled() override;

    /// The mask animation; ends after the wait that follows the last frame (at once without frames).
    engine::Routine AnimateSpriteMask();

    engine::Ref<SpriteAnimationFrames> spriteAnimation;
    engine::Ref<engine::SpriteMask> spriteMask;

    static void Reflect(engine::Reflector<AnimatedSpriteMask>& r);

private:
    // Takes handles, not `this`: the mask may be destroyed while a view still waits on its frames.
    static engine::Routine Animate(engine::Ref<AnimatedSpriteMask> self);
};

}  // namespace game
