/*
 * Moves the camera with a tween sequence that is stored in the effect asset and not in this
 * component. Components that share an asset therefore share its last slide, and a backward
 * transition needs an earlier forward one.
 */
#include "game/ui/UISlideTransition.h"

#include "engine/object/GameObject.h"
#include "engine/tween/TweenSystem.h"

namespace game {

void UISlideTransition::TransitionForward() {
    auto* fx = effect.Get();
    auto* cam = mainCamera.Get();
    if (!fx || !cam) return;
    engine::GameObject& go = cam->gameObject();
    // Only the x of this point is used, so the camera keeps its height and depth.
    engine::Vec3 target = cam->ViewportToWorldPoint(fx->viewportTargetPoint);
    fx->seq = engine::Tweens::Manager().CreateSequence();
    if (fx->translateCamera) fx->seq.Join(engine::Tweens::MoveX(go, target.x, fx->transitionDuration));
    if (fx->rotateCamera) fx->seq.Join(engine::Tweens::Rotate(go, {0, -20, 0}, fx->transitionDuration));
    // Keeps the sequence alive after it finishes, since TransitionBackward plays the same one in
    // reverse.
    fx->seq.SetAutoKill(false);
    fx->seq.SetEase(fx->easeForward);
    fx->seq.Play();
}

void UISlideTransition::TransitionBackward() {
    auto* fx = effect.Get();
    if (!fx || !fx->seq.IsValid()) return;
    fx->seq.SetEase(fx->easeBackward);
    fx->seq.PlayBackwards();
}

void UISlideTransition::Reflect(engine::Reflector<UISlideTransition>& r) {
    r.Field("effect", &UISlideTransition::effect)
        .Field("mainCamera", &UISlideTransition::mainCamera)
        .Method("TransitionForward", &UISlideTransition::TransitionForward)
        .Method("TransitionBackward", &UISlideTransition::TransitionBackward);
}

}  // namespace game
