#pragma once
// A scrollbar: a value 0..1 (for a vertical bar 0 is the bottom) and a handle whose length is
// `size` of the bar; dragging the handle or pressing the bar moves the value. A scroll view
// drives it and follows it: tweening `value` scrolls the view. Changes raise onValueChanged
// (values read from content while the scene loads notify nobody).
// Authored: handleRect, direction, value, size, onValueChanged.

#include "engine/event/EventList.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"

namespace engine::ui {

class Scrollbar : public Selectable {
public:
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::BottomToTop;
    EventList<float> onValueChanged;

    float value() const { return value_; }
    /// Clamped to 0..1; raises onValueChanged when it changes.
    void value(float v);
    void SetValueWithoutNotify(float v);
    /// Handle length as a fraction of the bar, 0..1.
    float size() const { return size_; }
    void size(float s);
    void UpdateVisuals();

    std::uint32_t pointerEvents() const override { return Selectable::pointerEvents() | kPointerDrag; }
    void OnPointerDown(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEnabled() override;

    static void Reflect(Reflector<Scrollbar>& r);

private:
    float PointerFraction(const PointerEventData& e) const;
    void LoadValue(float v);
    float value_ = 0;
    float size_ = 0.2f;
    float grab_ = 0;  // where along the handle it was grabbed, in bar fractions
};

}  // namespace engine::ui
