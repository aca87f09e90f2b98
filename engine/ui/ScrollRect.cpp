/*
 * Scrolls by changing the content's anchoredPosition, and measures the result as a normalized
 * position on each axis. Drag and wheel input shift the content, then Clamp pulls it back into
 * range and Moved updates the scrollbar and tells listeners. The scrollbar's own changes and the
 * position setters enter through SetNormalized, which also ends in Moved. Positions are computed
 * from the RectTransform fields, so they are current before the next layout pass runs.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

#include <algorithm>

namespace engine::ui {

namespace {
// Returns a reference, so SetNormalized can add to one axis of anchoredPosition in place.
float& Axis(Vec2& v, int a) { return a == 0 ? v.x : v.y; }
float Axis(const Vec2& v, int a) { return a == 0 ? v.x : v.y; }
float Min(const Rect& r, int a) { return a == 0 ? r.x : r.y; }
float Extent(const Rect& r, int a) { return a == 0 ? r.width : r.height; }
}  // namespace

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

float ScrollRect::Normalized(int a) const {
    RectTransform* c = content.Get();
    RectTransform* v = View();
    if (!c || !v) return 0;
    const Rect view = v->rect(), cr = c->rect();
    // The content's lower edge in its parent's space, which is comparable with the view's rect
    // because the content is a child of the viewport.
    const float contentMin = Axis(c->LocalPivotPosition(), a) + Min(cr, a);
    const float hidden = Extent(cr, a) - Extent(view, a);
    // With nothing hidden there is no range to divide by, so the answer is just one end or the
    // other.
    if (hidden <= 0) return Min(view, a) > contentMin ? 1.f : 0.f;
    // A view from -50 to 50 over content 300 high hides 200. Content starting at -250 has its top
    // at 50 and gives 1; starting at -50 it gives 0.
    return (Min(view, a) - contentMin) / hidden;
}

void ScrollRect::SetNormalized(int a, float t) {
    RectTransform* c = content.Get();
    RectTransform* v = View();
    if (!c || !v) return;
    const Rect view = v->rect(), cr = c->rect();
    const float contentMin = Axis(c->LocalPivotPosition(), a) + Min(cr, a);
    const float hidden = Extent(cr, a) - Extent(view, a);
    // The inverse of Normalized. It also holds when hidden is negative: content of 60 in a view
    // from -50 to 50 with t = 1 starts at -10, so the tops meet at 50. t is not clamped here;
    // callers pass 0 to 1.
    const float want = Min(view, a) - t * hidden;
    Axis(c->anchoredPosition, a) += want - contentMin;
    Moved();
}

float ScrollRect::verticalNormalizedPosition() const { return Normalized(1); }
void ScrollRect::verticalNormalizedPosition(float v) { SetNormalized(1, std::clamp(v, 0.f, 1.f)); }
float ScrollRect::horizontalNormalizedPosition() const { return Normalized(0); }
void ScrollRect::horizontalNormalizedPosition(float v) { SetNormalized(0, std::clamp(v, 0.f, 1.f)); }

void ScrollRect::Clamp() {
    RectTransform* c = content.Get();
    RectTransform* v = View();
    if (!c || !v) return;
    for (int a = 0; a < 2; ++a) {
        if (!(a == 0 ? horizontal : vertical)) continue;
        const float hidden = Extent(c->rect(), a) - Extent(v->rect(), a);
        const float n = Normalized(a);
        // Content smaller than the view sits at the top (vertical) or the left (horizontal).
        const float want = hidden <= 0 ? (a == 1 ? 1.f : 0.f) : std::clamp(n, 0.f, 1.f);
        // Small content is placed every time, since Normalized gives only 0 or 1 for it and cannot
        // show that it is slightly off.
        if (hidden <= 0 || n != want) SetNormalized(a, want);
    }
}

void ScrollRect::Moved() {
    UpdateScrollbars();
    const Vec2 now{Normalized(0), Normalized(1)};
    if (now == lastNotified_) return;
    // Stored before the listeners run, so one that sets the same position again does not cause a
    // second notice. The initial -1, -1 lets the first position in range be reported.
    lastNotified_ = now;
    onValueChanged.Invoke(now);
}

void ScrollRect::UpdateScrollbars() {
    Scrollbar* bar = verticalScrollbar.Get();
    RectTransform* c = content.Get();
    RectTransform* v = View();
    // syncing_ stops re-entry and makes the bar's listener ignore changes made from here.
    if (!bar || !c || !v || syncing_) return;
    syncing_ = true;
    const float ch = c->rect().height;
    // A view of 100 over content of 400 gives a handle of 0.25; content without height fills the
    // bar.
    bar->size(ch > 0 ? std::clamp(v->rect().height / ch, 0.f, 1.f) : 1.f);
    bar->SetValueWithoutNotify(Normalized(1));
    syncing_ = false;
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* c = content.Get();
    RectTransform* v = View();
    if (e.button != 0 || !c || !v) return;
    // From the press: the travel before the drag threshold was passed counts too.
    dragStart_ = v->CanvasToLocal(e.pressCanvasPosition);
    contentStart_ = c->anchoredPosition;
    dragging_ = true;
    onBeginDrag.Invoke();
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* c = content.Get();
    RectTransform* v = View();
    if (!dragging_ || !c || !v) return;
    // Measured from the start of the drag in the viewport's space, which does not move with the
    // content, so no error builds up from frame to frame.
    const Vec2 d = v->CanvasToLocal(e.canvasPosition) - dragStart_;
    if (horizontal) c->anchoredPosition.x = contentStart_.x + d.x;
    if (vertical) c->anchoredPosition.y = contentStart_.y + d.y;
    Clamp();
    // Clamp notifies only when it corrects something, so this call covers moves within range; an
    // unchanged position is not reported twice.
    Moved();
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (!dragging_ || e.button != 0) return;
    dragging_ = false;
    onEndDrag.Invoke();
}

void ScrollRect::OnScroll(PointerEventData& e) {
    RectTransform* c = content.Get();
    if (!c || e.scrollDelta.y == 0) return;
    // Wheel away from the user shows what is above.
    if (vertical) c->anchoredPosition.y -= e.scrollDelta.y * scrollSensitivity;
    else if (horizontal) c->anchoredPosition.x += e.scrollDelta.y * scrollSensitivity;
    // One wheel step may overshoot the end, so the content is pulled back before the final notice.
    Clamp();
    Moved();
}

void ScrollRect::OnEnabled() {
    if (Scrollbar* bar = verticalScrollbar.Get())
        barConnection_ = bar->onValueChanged.Connect([this](float v) {
            if (!syncing_) SetNormalized(1, v);
        }, this);
}

void ScrollRect::OnDisabled() {
    barConnection_.Disconnect();
    // Ends a drag in progress, so each onBeginDrag still gets its onEndDrag; the cleared flag
    // makes a late OnEndDrag do nothing.
    if (dragging_) {
        dragging_ = false;
        onEndDrag.Invoke();
    }
}

void ScrollRect::Reflect(Reflector<ScrollRect>& r) {
    r.Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("verticalScrollbar", &ScrollRect::verticalScrollbar)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .Field("onBeginDrag", &ScrollRect::onBeginDrag)
        .Field("onEndDrag", &ScrollRect::onEndDrag)
        .Field("onValueChanged", &ScrollRect::onValueChanged)
        .Property<float>("verticalNormalizedPosition", &ScrollRect::verticalNormalizedPosition,
                         &ScrollRect::verticalNormalizedPosition)
        .Property<float>("horizontalNormalizedPosition", &ScrollRect::horizontalNormalizedPosition,
                         &ScrollRect::horizontalNormalizedPosition);
}

}  // namespace engine::ui
