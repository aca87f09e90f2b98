/*
 * Plays the same mask animation for showing and hiding: both hook overrides return PlayMask, so
 * SpriteView's routines wait for the mask to finish before they go on.
 */
#include "game/presentation/SpriteViewManager.h"

namespace game {

engine::Routine SpriteViewManager::PlayMask() {
    if (auto* mask = animatedSpriteMaskHide.Get()) co_await mask->AnimateSpriteMask();
    else co_await engine::NextFrame{};  // no mask: a plain view's one frame
}

engine::Routine SpriteViewManager::BeforeHide() { return PlayMask(); }
engine::Routine SpriteViewManager::AfterShow() { return PlayMask(); }

void SpriteViewManager::Reflect(engine::Reflector<SpriteViewManager>& r) {
    r.Field("animatedSpriteMaskHide", &SpriteViewManager::animatedSpriteMaskHide);
}

}  // namespace game
