/*
 * Holds a clamped value and handle size, and shows them by moving the handle's anchors within its
 * parent. Pointer input becomes a fraction along the bar, which is turned into a value using the
 * handle's free travel, 1 - size_. A press stores where the handle was taken, and later drags rely
 * on that offset.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine::ui {

namespace {
bool Vertical(SliderDirection d) { return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom; }
bool Reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }
}  // namespace

void Scrollbar::value(float v) {
    v = std::clamp(v, 0.f, 1.f);
    // An unchanged value stops here, which keeps listeners that write the value back from looping.
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    onValueChanged.Invoke(value_);
}

void Scrollbar::SetValueWithoutNotify(float v) {
    value_ = std::clamp(v, 0.f, 1.f);
    UpdateVisuals();
}

void Scrollbar::LoadValue(float v) {
    // Content is read before anything is created: listeners are not ready to hear it.
    if (created()) value(v);
    else SetValueWithoutNotify(v);
}

void Scrollbar::size(float s) {
    size_ = std::clamp(s, 0.f, 1.f);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* h = handleRect.Get();
    if (!h) return;
    const float t = Reversed(direction) ? 1 - value_ : value_;
    // The handle travels over what its own length leaves free: value 0.5 with size 0.2 spans 0.4
    // to 0.6. Reversed bars mirror the value first, so 0 spans 0.8 to 1.
    const float lo = t * (1 - size_), hi = lo + size_;
    Vec2 a = h->anchorMin, b = h->anchorMax;
    if (Vertical(direction)) a.y = lo, b.y = hi;
    else a.x = lo, b.x = hi;
    h->SetAnchors(a, b);
}

float Scrollbar::PointerFraction(const PointerEventData& e) const {
    RectTransform* h = handleRect.Get();
    // Measured against the handle's parent, the same rect its anchors refer to; the bar's own rect
    // is the fallback.
    RectTransform* area = h ? h->parentRect() : nullptr;
    if (!area) area = rectTransform();
    if (!area) return 0;
    const Rect r = area->rect();
    const Vec2 p = area->CanvasToLocal(e.canvasPosition);
    const float extent = Vertical(direction) ? r.height : r.width;
    if (extent <= 0) return 0;
    float f = Vertical(direction) ? (p.y - r.y) / extent : (p.x - r.x) / extent;
    // Mirrored to run in the direction of the value, so callers need no case for reversed bars.
    // The result can lie outside 0 to 1, and value() clamps it.
    return Reversed(direction) ? 1 - f : f;
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (e.button != 0 || !IsInteractable()) return;
    const float f = PointerFraction(e), lo = value_ * (1 - size_);
    if (f >= lo && f <= lo + size_) {
        grab_ = f - lo;  // on the handle: drag it from where it was taken
        return;
    }
    grab_ = size_ / 2;
    // Centres the handle on the press: at 0.7 with size 0.2, grab_ is 0.1 and the value 0.6 / 0.8
    // = 0.75, a handle from 0.6 to 0.8. A full-length handle has no travel, and dividing by it
    // would fail.
    if (size_ < 1) value((f - grab_) / (1 - size_));
}

// Nothing to prepare, as OnPointerDown has already set grab_.
void Scrollbar::OnBeginDrag(PointerEventData&) {}

void Scrollbar::OnDrag(PointerEventData& e) {
    if (e.button != 0 || !IsInteractable() || size_ >= 1) return;
    value((PointerFraction(e) - grab_) / (1 - size_));
}

void Scrollbar::OnEnabled() {
    Selectable::OnEnabled();
    UpdateVisuals();
}

void Scrollbar::Reflect(Reflector<Scrollbar>& r) {
    r.Field("handleRect", &Scrollbar::handleRect)
        .Field("direction", &Scrollbar::direction)
        .Property<float>("value", &Scrollbar::value, &Scrollbar::LoadValue)
        .Property<float>("size", &Scrollbar::size, &Scrollbar::size)
        .Field("onValueChanged", &Scrollbar::onValueChanged);
}

}  // namespace engine::ui
