/*
 * Plays a list of sprite names onto a mask as a coroutine. Since that coroutine can outlive the
 * component, it works from a handle and from copies of the asset's data, and looks the component
 * up again for each frame.
 */
#include "game/presentation/AnimatedSpriteMask.h"

#include "engine/log/Log.h"

#include <cmath>

namespace game {

void AnimatedSpriteMask::OnFirstEnabled() {
    if (!spriteMask) spriteMask = GetComponent<engine::SpriteMask>();
}

engine::Routine AnimatedSpriteMask::AnimateSpriteMask() { return Animate(engine::Ref<AnimatedSpriteMask>(this)); }

engine::Routine AnimatedSpriteMask::Animate(engine::Ref<AnimatedSpriteMask> self) {
    auto* me = self.Get();
    if (!me) co_return;
    if (!me->spriteMask) me->spriteMask = me->GetComponent<engine::SpriteMask>();
    auto* frames = me->spriteAnimation.Get();
    if (!frames || frames->sprites.empty()) co_return;
    // Copied because the asset pointer must not be relied on after a wait.
    const std::vector<std::string> sprites = frames->sprites;
    const float speed = frames->animationSpeed;
    // Written as a negation so that NaN is caught too; infinity needs its own test.
    if (!(speed > 0) || !std::isfinite(speed)) {
        // A wait of 1/0 seconds would hold the page turn for ever.
        engine::Log::Error("{0}: animationSpeed {1} must be above 0; the mask shows its last frame at once",
                           frames->assetPath(), speed);
        if (auto* mask = me->spriteMask.Get()) mask->sprite(sprites.back());
        co_return;
    }
    for (const std::string& sprite : sprites) {
        auto* m = self.Get();
        if (!m) co_return;
        if (auto* mask = m->spriteMask.Get()) mask->sprite(sprite);
        // At speed 10, five frames start at 0, 0.1, 0.2, 0.3 and 0.4 s, and the routine ends at
        // 0.5 s.
        co_await engine::Seconds{1.f / speed};
    }
}

void AnimatedSpriteMask::Reflect(engine::Reflector<AnimatedSpriteMask>& r) {
    r.Field("spriteAnimation", &AnimatedSpriteMask::spriteAnimation).Field("spriteMask", &AnimatedSpriteMask::spriteMask);
}

}  // namespace game
