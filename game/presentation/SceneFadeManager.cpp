/*
 * Runs the screen fade as a colour tween with one completion step. FadeOut and FadeIn each wrap
 * the caller's callback and their event in a lambda, which Fade gives to the tween, or calls at
 * once when there is no image, so callers still get their completion.
 */
#include "game/presentation/SceneFadeManager.h"

#include "engine/tween/TweenSystem.h"

namespace game {

void SceneFadeManager::Fade(engine::Color to, float duration, std::function<void()> done) {
    auto* image = fadeImage.Get();
    if (!image) {
        if (done) done();
        return;
    }
    engine::Tweens::Manager()
        .To(engine::tween_access::ColorOf(image), to, duration, engine::Tweens::Target(*image))
        .OnComplete(std::move(done));
}

void SceneFadeManager::FadeOut(float duration, std::function<void()> callback) {
    if (auto* c = fadeCanvas.Get()) c->enabled(true);
    engine::Ref<SceneFadeManager> self(this);
    Fade({0, 0, 0, 1}, duration, [self, callback = std::move(callback)] {
        if (callback) callback();
        // The Ref is asked again after the callback, which may have removed the manager; the event
        // is then skipped.
        if (auto* s = self.Get()) s->FadeOutCompleted.Invoke();
    });
}

void SceneFadeManager::FadeIn(float duration, std::function<void()> callback) {
    engine::Ref<SceneFadeManager> self(this);
    Fade({0, 0, 0, 0}, duration, [self, callback = std::move(callback)] {
        // The canvas goes off before the callback, so a callback that starts FadeOut can enable it
        // again and have it stay on.
        if (auto* s = self.Get())
            if (auto* c = s->fadeCanvas.Get()) c->enabled(false);
        if (callback) callback();
        if (auto* s = self.Get()) s->FadeInCompleted.Invoke();
    });
}

void SceneFadeManager::Reflect(engine::Reflector<SceneFadeManager>& r) {
    r.Field("FadeInCompleted", &SceneFadeManager::FadeInCompleted)
        .Field("FadeOutCompleted", &SceneFadeManager::FadeOutCompleted)
        .Field("fadeCanvas", &SceneFadeManager::fadeCanvas)
        .Field("fadeImage", &SceneFadeManager::fadeImage);
}

}  // namespace game
