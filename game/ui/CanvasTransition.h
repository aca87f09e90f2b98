#pragma once
// The main menu's panel change: the shown panel stops taking input and fades out, then the other
// one fades in and starts taking input; the change lasts twice fadeDuration and neither panel
// answers the pointer meanwhile. Authored: mainMenu, targetMenu (canvas groups), fadeDuration (s).
// Editor-bound: OnTransitionMainToTarget, OnTransitionTargetToMain.

#include "engine/object/Component.h"
#include "engine/reflect/Reflector.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"

namespace game {

class CanvasTransition : public engine::Component {
public:
    void OnTransitionMainToTarget();
    void OnTransitionTargetToMain();
    /// A tween of the group's alpha to 0 / to 1 over fadeDuration seconds (default easing).
    static engine::Tween FadeOut(engine::ui::CanvasGroup& canvas, float fadeDuration);
    static engine::Tween FadeIn(engine::ui::CanvasGroup& canvas, float fadeDuration);

    engine::Ref<engine::ui::CanvasGroup> mainMenu;
    engine::Ref<engine::ui::CanvasGroup> targetMenu;
    float fadeDuration = 0.25f;

    static void Reflect(engine::Reflector<CanvasTransition>& r);

private:
    static void Change(engine::Ref<engine::ui::CanvasGroup> from, engine::Ref<engine::ui::CanvasGroup> to, float duration);
};

}  // namespace game
