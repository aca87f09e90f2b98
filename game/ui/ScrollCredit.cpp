#include "game/ui/ScrollCredit.h"

#include "engine/log/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Scrollbar.h"

namespace game {

void ScrollCredit::OnFirstEnabled() {
    if (auto* s = scroll.Get()) {
        s->onBeginDrag.AddListener(this, &ScrollCredit::OnDragStarted);
        s->onEndDrag.AddListener(this, &ScrollCredit::OnDragEnded);
    }
    firstStart_ = StartRoutine(StartAfterDelay());
}

// The starting point is read when the scroll begins: when the screen opens the scroll view has
// not yet placed its bar at the top, and a scroll timed from that value would last no time.
engine::Routine ScrollCredit::StartAfterDelay() {
    co_await engine::Seconds{kStartDelay};
    firstStart_ = 0;
    StartScroll();
}

float ScrollCredit::Position() const {
    auto* s = scroll.Get();
    if (!s) return 0;
    if (auto* bar = s->verticalScrollbar.Get()) return bar->value();
    return s->verticalNormalizedPosition();
}

void ScrollCredit::Position(float v) {
    auto* s = scroll.Get();
    if (!s) return;
    if (auto* bar = s->verticalScrollbar.Get()) bar->value(v);
    else s->verticalNormalizedPosition(v);
}

void ScrollCredit::StartScroll() {
    if (!scroll) return;
    if (scrollSpeed <= 0) {
        // Zero would be a tween of infinite length; the list simply stays where it is.
        engine::Log::Warn("ScrollCredit '{0}': scrollSpeed {1} does not scroll", gameObject().name(), scrollSpeed);
        return;
    }
    tween.Kill();
    const float from = Position();
    tween = engine::Tweens::Float(
        *this, [this] { return Position(); }, [this](float v) { Position(v); }, 0.f, from / scrollSpeed);
}

void ScrollCredit::OnDragStarted() {
    tween.Kill();
    if (firstStart_ != 0) StopRoutine(firstStart_);  // a drag before the first scroll also stops it
    firstStart_ = 0;
}

void ScrollCredit::OnDragEnded() {
    if (stopScrollOnDrag) return;
    WaitExclusiveAndThenDo(kRestartDelay, [this] { StartScroll(); });
}

void ScrollCredit::SnapTo(engine::ui::RectTransform* target) {
    auto* view = scrollRect.Get();
    auto* content = contentPanel.Get();
    auto* viewRect = view ? view->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!target || !content || !viewRect) return;
    engine::ui::Canvas::ForceUpdateCanvases();
    auto pivotOf = [](engine::ui::RectTransform& t) {
        const engine::Rect r = t.CanvasRect();
        return engine::Vec2{r.x + r.width * t.pivot.x, r.y + r.height * t.pivot.y};
    };
    const engine::Vec2 c = viewRect->CanvasToLocal(pivotOf(*content)), t = viewRect->CanvasToLocal(pivotOf(*target));
    content->anchoredPosition = c - t;
}

void ScrollCredit::Reflect(engine::Reflector<ScrollCredit>& r) {
    r.Field("scroll", &ScrollCredit::scroll)
        .Field("scrollSpeed", &ScrollCredit::scrollSpeed)
        .Field("stopScrollOnDrag", &ScrollCredit::stopScrollOnDrag)
        .Field("scrollRect", &ScrollCredit::scrollRect)
        .Field("contentPanel", &ScrollCredit::contentPanel)
        .ReadOnly("scrolling", &ScrollCredit::scrolling)
        .Method("SnapTo", &ScrollCredit::SnapTo);
}

}  // namespace game
