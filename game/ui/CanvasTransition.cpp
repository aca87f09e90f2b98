/*
 * Swaps two canvas groups by chaining two alpha tweens through their completion callbacks. Both
 * public transitions call Change with the groups in opposite order. Input is cut before the first
 * fade and given back only after the second.
 */
#include "game/ui/CanvasTransition.h"

#include "engine/tween/TweenSystem.h"

namespace game {
namespace {
engine::Tween FadeTo(engine::ui::CanvasGroup& canvas, float alpha, float duration) {
    return engine::Tweens::Manager().To(engine::tween_access::CanvasGroupAlpha(&canvas), alpha, duration,
                                        engine::Tweens::Target(canvas));
}
void Interactive(engine::ui::CanvasGroup& canvas, bool on) {
    canvas.blocksRaycasts = on;
    canvas.interactable = on;
}
}  // namespace

engine::Tween CanvasTransition::FadeOut(engine::ui::CanvasGroup& canvas, float fadeDuration) {
    return FadeTo(canvas, 0, fadeDuration);
}
engine::Tween CanvasTransition::FadeIn(engine::ui::CanvasGroup& canvas, float fadeDuration) {
    return FadeTo(canvas, 1, fadeDuration);
}

// The callbacks capture Refs and resolve them again, because a panel may be destroyed during a
// fade; the chain then stops there. The input flags of the panel coming in are not touched until
// its fade ends, so it must start with them off to stay deaf meanwhile.
void CanvasTransition::Change(engine::Ref<engine::ui::CanvasGroup> from, engine::Ref<engine::ui::CanvasGroup> to,
                              float duration) {
    auto* a = from.Get();
    if (!a) return;
    Interactive(*a, false);
    FadeOut(*a, duration).OnComplete([to, duration] {
        auto* b = to.Get();
        if (!b) return;
        FadeIn(*b, duration).OnComplete([to] {
            if (auto* c = to.Get()) Interactive(*c, true);
        });
    });
}

void CanvasTransition::OnTransitionMainToTarget() { Change(mainMenu, targetMenu, fadeDuration); }
void CanvasTransition::OnTransitionTargetToMain() { Change(targetMenu, mainMenu, fadeDuration); }

void CanvasTransition::Reflect(engine::Reflector<CanvasTransition>& r) {
    r.Field("mainMenu", &CanvasTransition::mainMenu)
        .Field("targetMenu", &CanvasTransition::targetMenu)
        .Field("fadeDuration", &CanvasTransition::fadeDuration)
        .Method("OnTransitionMainToTarget", &CanvasTransition::OnTransitionMainToTarget)
        .Method("OnTransitionTargetToMain", &CanvasTransition::OnTransitionTargetToMain);
}

}  // namespace game
