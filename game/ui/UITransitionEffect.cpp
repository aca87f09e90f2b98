/*
 * Exposes the authored slide settings to reflection. The sequence seq is left out, because it is
 * runtime state that UISlideTransition builds and replaces.
 */
#include "game/ui/UITransitionEffect.h"

namespace game {

void UITransitionEffect::Reflect(engine::Reflector<UITransitionEffect>& r) {
    r.Field("viewportTargetPoint", &UITransitionEffect::viewportTargetPoint)
        .Field("transitionDuration", &UITransitionEffect::transitionDuration)
        .Field("easeForward", &UITransitionEffect::easeForward)
        .Field("easeBackward", &UITransitionEffect::easeBackward)
        .Field("translateCamera", &UITransitionEffect::translateCamera)
        .Field("rotateCamera", &UITransitionEffect::rotateCamera);
}

}  // namespace game
