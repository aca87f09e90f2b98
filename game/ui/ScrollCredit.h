#pragma once
// The credits' scroll: 1.5 s after it is first enabled the list scrolls by itself to its end at
// scrollSpeed; dragging the list stops it, and a second after the drag it scrolls on from where
// it was left (unless stopScrollOnDrag). Sits on the credits' scroll view.
// Authored: scroll, scrollSpeed (0.05 of the list a second), stopScrollOnDrag, scrollRect and
// contentPanel (for SnapTo). Editor-bound: SnapTo(target).

#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/world/ExtendedBehavior.h"

namespace game {

class ScrollCredit : public ExtendedBehavior {
public:
    void OnFirstEnabled() override;

    /// Brings `target` into the view: the content is moved so that the target stands where the content's pivot was.
    void SnapTo(engine::ui::RectTransform* target);

    static constexpr float kStartDelay = 1.5f;   ///< seconds before the first scroll
    static constexpr float kRestartDelay = 1.f;  ///< seconds after a drag ends

    engine::Ref<engine::ui::ScrollRect> scroll;
    /// Scrollbar units a second; the whole list is one unit.
    float scrollSpeed = 0.05f;
    bool stopScrollOnDrag = false;
    engine::Ref<engine::ui::ScrollRect> scrollRect;
    engine::Ref<engine::ui::RectTransform> contentPanel;
    /// The running scroll tween (invalid when none).
    engine::Tween tween;
    /// Whether the list is scrolling by itself now (or waiting out the first delay).
    bool scrolling() const { return tween.IsValid() && tween.IsPlaying(); }

    static void Reflect(engine::Reflector<ScrollCredit>& r);

private:
    /// Tweens the scroll position from where it is to the end over position / scrollSpeed seconds.
    void StartScroll();
    engine::Routine StartAfterDelay();
    void OnDragStarted();
    void OnDragEnded();
    float Position() const;
    void Position(float v);
    engine::RoutineId firstStart_ = 0;
};

}  // namespace game
