/*
 * Holds a number between two bounds and shows it by moving the anchors of a fill rect and a handle
 * rect. A press or drag goes through SetFromPointer, which turns the pointer's place into a value
 * and hands a changed one to value(). That setter clamps, stores, redraws and then notifies, while
 * SetValueWithoutNotify stops before notifying. New values pass through Clamp on their way into
 * value_.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

// Sorts the bounds first, because std::clamp needs low before high and an authored range may run
// downwards.
float Slider::Clamp(float v) const {
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

// Listeners run last, so they find value_ stored and the rects already moved.
void Slider::value(float v) {
    value_ = Clamp(v);
    UpdateVisuals();
    onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clamp(v);
    UpdateVisuals();
}

void Slider::LoadValue(float v) {
    // Content is read before anything is created: listeners are not ready to hear it.
    if (created()) value(v);
    else SetValueWithoutNotify(v);
}

// A downward range works too: from 10 to 0, value 4 gives (4 - 10) / (0 - 10) = 0.6. Equal bounds
// give 0 instead of a division by zero.
float Slider::normalizedValue() const {
    return maxValue == minValue ? 0.f : (value_ - minValue) / (maxValue - minValue);
}

void Slider::normalizedValue(float t) { value(minValue + (maxValue - minValue) * t); }

void Slider::UpdateVisuals() {
    // The bounds are public and can change after value_ was stored, so the fraction is limited
    // again here.
    float t = std::clamp(normalizedValue(), 0.f, 1.f);
    const bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    const bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    const int axis = vertical ? 1 : 0;
    auto set = [axis](Vec2& v, float f) { (axis == 0 ? v.x : v.y) = f; };
    // Only the slider's own axis is written; the other keeps its anchors. At t = 0.25 the fill
    // spans 0 to 0.25, or 0.75 to 1 when reversed.
    if (RectTransform* fill = fillRect.Get()) {
        Vec2 lo = fill->anchorMin, hi = fill->anchorMax;
        set(lo, reversed ? 1 - t : 0);
        set(hi, reversed ? 1 : t);
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vec2 lo = handle->anchorMin, hi = handle->anchorMax;
        set(lo, reversed ? 1 - t : t);
        set(hi, reversed ? 1 - t : t);
        handle->SetAnchors(lo, hi);
    }
}

void Slider::SetFromPointer(const PointerEventData& e) {
    // The handle travels inside its parent rect; without a handle, the fill's parent or the slider.
    RectTransform* area = nullptr;
    if (RectTransform* h = handleRect.Get()) area = h->parentRect();
    if (!area)
        if (RectTransform* f = fillRect.Get()) area = f->parentRect();
    if (!area) area = rectTransform();
    if (!area) return;
    const Rect r = area->rect();
    const Vec2 p = area->CanvasToLocal(e.canvasPosition);
    const bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    const bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    const float extent = vertical ? r.height : r.width;
    if (extent <= 0) return;
    // With r.x = -100, width 200 and p.x = -50, t is 0.25; a pointer beyond the rect sticks to the
    // nearer end.
    float t = std::clamp(vertical ? (p.y - r.y) / extent : (p.x - r.x) / extent, 0.f, 1.f);
    if (reversed) t = 1 - t;
    // Rounded before the comparison below, so with wholeNumbers 2.6 and 3.4 both mean 3 and raise
    // once.
    const float v = Clamp(minValue + (maxValue - minValue) * t);
    // A drag raises only real changes: holding still must not re-save settings every frame.
    if (v != value_) value(v);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (e.button == 0 && IsInteractable()) SetFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (e.button == 0 && IsInteractable()) SetFromPointer(e);
}

void Slider::OnEnabled() {
    Selectable::OnEnabled();
    value_ = Clamp(value_);
    UpdateVisuals();
}

void Slider::Reflect(Reflector<Slider>& r) {
    r.Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::direction)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Property<float>("value", &Slider::value, &Slider::LoadValue)
        .Property<float>("normalizedValue", &Slider::normalizedValue, &Slider::normalizedValue)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Method("SetValueWithoutNotify", &Slider::SetValueWithoutNotify);
}

}  // namespace engine::ui
