#pragma once
// A sprite view whose both hooks play one sprite-mask animation: a page shown visible inside the
// mask is wiped in while a page hidden visible outside the same mask is wiped out.
// Authored: animatedSpriteMaskHide.

#include "game/presentation/AnimatedSpriteMask.h"
#include "game/presentation/SpriteView.h"

namespace game {

class SpriteViewManager : public SpriteView {
public:
    engine::Routine BeforeHide() override;
    engine::Routine AfterShow() override;

    engine::Ref<AnimatedSpriteMask> animatedSpriteMaskHide;

    static void Reflect(engine::Reflector<SpriteViewManager>& r);

private:
    engine::Routine PlayMask();
};

}  // namespace game
