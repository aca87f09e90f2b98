/*
 * Moves overlay pieces vertically with tweens. The UI manager works out the target heights from
 * the screen size and hands each bar to the bar manager, whose single slide routine serves both
 * directions and announces the end through an event. The prompt is independent of the bars and
 * keeps one sequence, which also serves as its busy flag.
 */
#include "game/presentation/CinematicOverlays.h"

#include "engine/reflect/Reflector.h"
#include "engine/log/Log.h"
#include "engine/runtime/Screen.h"
#include "engine/tween/TweenSystem.h"

namespace game {

// Shared by both directions; `in` only selects which event fires at the end, and the direction of
// travel comes from `amount`. With a null bar nothing happens at all: neither the callback nor the
// event runs.
void CinematicBlackBarManager::Slide(engine::ui::RectTransform* bar, float amount, float duration,
                                     std::function<void()> callback, bool in) {
    if (!bar) return;
    engine::GameObject& go = bar->gameObject();
    if (engine::Tweens::IsTweening(go)) engine::Tweens::Kill(go);
    engine::Ref<CinematicBlackBarManager> self(this);
    engine::Tweens::MoveY(go, amount, duration)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, in, callback = std::move(callback)] {
            // The callback runs first, and even when the manager has been destroyed. The handle is
            // read after it, so a callback that destroys the manager is also covered.
            if (callback) callback();
            if (auto* s = self.Get()) (in ? s->TransitionInCompleted : s->TransitionOutCompleted).Invoke();
        });
}

void CinematicBlackBarManager::TransitionIn(engine::ui::RectTransform* blackBar, float amount, float duration,
                                            std::function<void()> callback) {
    Slide(blackBar, amount, duration, std::move(callback), true);
}

void CinematicBlackBarManager::TransitionOut(engine::ui::RectTransform* blackBar, float amount, float duration,
                                             std::function<void()> callback) {
    Slide(blackBar, amount, duration, std::move(callback), false);
}

void CinematicBlackBarManager::Reflect(engine::Reflector<CinematicBlackBarManager>& r) {
    r.Field("TransitionInCompleted", &CinematicBlackBarManager::TransitionInCompleted)
        .Field("TransitionOutCompleted", &CinematicBlackBarManager::TransitionOutCompleted);
}

void CinematicUIManager::StartCinematicBlackBarTransitionIn() {
    auto* bars = cinematicBlackBarManager.Get();
    if (!bars) return;
    // On a screen 1080 pixels high the top bar slides to y = 980 and the bottom bar to y = 0. Each
    // bar is a slide of its own, so with both set TransitionInCompleted fires twice.
    float h = static_cast<float>(engine::Screen::height());
    bars->TransitionIn(topBlackBar.Get(), h - 100, transitionDuration);
    bars->TransitionIn(bottomBlackBar.Get(), 0, transitionDuration);
}

void CinematicUIManager::StartCinematicBlackBarTransitionOut() {
    auto* bars = cinematicBlackBarManager.Get();
    if (!bars) return;
    // The reverse targets: at height 1080 the top bar goes to 1080 and the bottom bar to -100. The
    // height is read on each call, so a resized window is taken into account.
    float h = static_cast<float>(engine::Screen::height());
    bars->TransitionOut(topBlackBar.Get(), h, transitionDuration);
    bars->TransitionOut(bottomBlackBar.Get(), -100, transitionDuration);
}

void CinematicUIManager::Reflect(engine::Reflector<CinematicUIManager>& r) {
    r.Field("cinematicBlackBarManager", &CinematicUIManager::cinematicBlackBarManager)
        .Field("topBlackBar", &CinematicUIManager::topBlackBar)
        .Field("bottomBlackBar", &CinematicUIManager::bottomBlackBar)
        .Field("transitionDuration", &CinematicUIManager::transitionDuration)
        .Method("StartCinematicBlackBarTransitionIn", &CinematicUIManager::StartCinematicBlackBarTransitionIn)
        .Method("StartCinematicBlackBarTransitionOut", &CinematicUIManager::StartCinematicBlackBarTransitionOut);
}

void GameCinematicPromptManager::ShowNoInteractionPrompt() {
    auto* prompt = PromptCanvas.Get();
    if (!prompt) return;
    // A request during a running sequence is dropped, not queued, and does not raise timesShown_.
    if (seq.IsValid() && seq.IsPlaying()) {
        engine::Log::Raw("========> Seq is playing!!!");
        return;
    }
    engine::GameObject& go = prompt->gameObject();
    auto& m = engine::Tweens::Manager();
    seq = m.CreateSequence();
    // One second up to y = 0, one second of rest and one second down to y = -80, so the prompt is
    // busy for three seconds.
    seq.Append(engine::Tweens::MoveY(go, 0, 1)).AppendInterval(1).Append(engine::Tweens::MoveY(go, -80, 1));
    ++timesShown_;
}

// Ends the sequence alone; neither the prompt's position nor timesShown_ is set here.
void GameCinematicPromptManager::ResetFadeCanvas() { seq.Kill(); }

void GameCinematicPromptManager::Reflect(engine::Reflector<GameCinematicPromptManager>& r) {
    r.Field("PromptCanvas", &GameCinematicPromptManager::PromptCanvas)
        .ReadOnly<int>("timesShown", &GameCinematicPromptManager::timesShown)
        .Method("ShowNoInteractionPrompt", &GameCinematicPromptManager::ShowNoInteractionPrompt)
        .Method("ResetFadeCanvas", &GameCinematicPromptManager::ResetFadeCanvas);
}

}  // namespace game
