#pragma once
// The cinematic black bars and the no-interaction prompt, on screen-space overlay canvases
// (world units are pixels, y = 0 at the bottom edge).
// CinematicBlackBarManager slides one bar (a new slide kills that bar's running slide).
// CinematicUIManager slides both bars in or out. Authored: cinematicBlackBarManager,
// topBlackBar, bottomBlackBar, transitionDuration.
// GameCinematicPromptManager slides the prompt up, holds it and slides it back. Authored: PromptCanvas.

#include "engine/event/EventList.h"
#include "engine/object/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

#include <functional>

namespace game {

class CinematicBlackBarManager : public engine::Component {
public:
    void TransitionIn(engine::ui::RectTransform* blackBar, float amount, float duration, std::function<void()> callback = {});
    void TransitionOut(engine::ui::RectTransform* blackBar, float amount, float duration, std::function<void()> callback = {});

    engine::EventList<> TransitionInCompleted;
    engine::EventList<> TransitionOutCompleted;

    static void Reflect(engine::Reflector<CinematicBlackBarManager>& r);

private:
    void Slide(engine::ui::RectTransform* bar, float amount, float duration, std::function<void()> callback, bool in);
};

class CinematicUIManager : public engine::Component {
public:
    void StartCinematicBlackBarTransitionIn();
    void StartCinematicBlackBarTransitionOut();

    engine::Ref<CinematicBlackBarManager> cinematicBlackBarManager;
    engine::Ref<engine::ui::RectTransform> topBlackBar;
    engine::Ref<engine::ui::RectTransform> bottomBlackBar;
    float transitionDuration = 0.5f;

    static void Reflect(engine::Reflector<CinematicUIManager>& r);
};

class GameCinematicPromptManager : public engine::Component {
public:
    void ShowNoInteractionPrompt();
    void ResetFadeCanvas();

    /// How many prompt sequences have started (play scripts check that a busy prompt is not restarted).
    int timesShown() const { return timesShown_; }

    engine::Ref<engine::ui::RectTransform> PromptCanvas;
    engine::Sequence seq;

    static void Reflect(engine::Reflector<GameCinematicPromptManager>& r);

private:
    int timesShown_ = 0;
};

}  // namespace game
