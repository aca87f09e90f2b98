#pragma once
// A slider: a value between minValue and maxValue, shown by a fill rect stretched to it and a
// handle rect placed at it, set by pressing or dragging along the handle's parent rect.
// Setting `value` from code raises onValueChanged like a drag does, even when the value is
// unchanged (a settings panel re-applies its saved values by setting them); values read
// from content while the scene loads notify nobody. SetValueWithoutNotify stays quiet.
// Authored: fillRect, handleRect, direction, minValue, maxValue, wholeNumbers, value,
// onValueChanged (raised with the value).

#include "engine/event/EventList.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

class Slider : public Selectable {
public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    EventList<float> onValueChanged;

    float value() const { return value_; }
    /// Clamps (and rounds for wholeNumbers), then raises onValueChanged.
    void value(float v);
    void SetValueWithoutNotify(float v);
    /// 0..1 between minValue and maxValue.
    float normalizedValue() const;
    void normalizedValue(float t);
    /// Moves the fill and handle rects to the current value.
    void UpdateVisuals();

    std::uint32_t pointerEvents() const override { return Selectable::pointerEvents() | kPointerDrag; }
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEnabled() override;

    static void Reflect(Reflector<Slider>& r);

private:
    float Clamp(float v) const;
    void SetFromPointer(const PointerEventData& e);
    void LoadValue(float v);
    float value_ = 0;
};

}  // namespace engine::ui
