#pragma once
// How the menu camera slides: to the world x under viewportTargetPoint, over transitionDuration
// seconds, with easeForward (and easeBackward on the way back), optionally turning.
// Authored: viewportTargetPoint (0.8, 0.5, 0.5), transitionDuration (1), easeForward, easeBackward
// (easing names, "OutQuad" by default), translateCamera (true), rotateCamera (false).
// seq is the slide built by the last forward transition, kept for the way back.

#include "engine/math/Vec.h"
#include "engine/object/DataAsset.h"
#include "engine/reflect/Reflector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace game {

class UITransitionEffect : public engine::DataAsset {
public:
    engine::Vec3 viewportTargetPoint{0.8f, 0.5f, 0.5f};
    float transitionDuration = 1;
    engine::Ease easeForward = engine::kDefaultEase;
    engine::Ease easeBackward = engine::kDefaultEase;
    bool translateCamera = true;
    bool rotateCamera = false;
    engine::Sequence seq;

    static void Reflect(engine::Reflector<UITransitionEffect>& r);
};

}  // namespace game
