#pragma once
// A scroll view: a content rect moved inside a viewport rect (the content is a child of the
// viewport) by dragging or by the wheel, clamped so that the content never leaves a gap.
// verticalNormalizedPosition is 1 with the content's top at the viewport's top and 0 with
// its bottom at the viewport's bottom; a vertical scrollbar shows and drives the same value.
// onBeginDrag and onEndDrag tell, for instance, an auto-scroll to stop and resume.
// Authored: content, viewport (defaults to its own rect), horizontal, vertical,
// verticalScrollbar, scrollSensitivity, onBeginDrag, onEndDrag, onValueChanged.

#include "engine/event/EventList.h"
#include "engine/object/Component.h"
#include "engine/reflect/Reflector.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

class RectTransform;
class Scrollbar;

class ScrollRect : public Component, public IPointerHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    Ref<Scrollbar> verticalScrollbar;
    /// Canvas units per wheel notch.
    float scrollSensitivity = 20;
    EventList<> onBeginDrag;
    EventList<> onEndDrag;
    /// Raised with the normalized position (x, y) when the content moves.
    EventList<Vec2> onValueChanged;

    float verticalNormalizedPosition() const;
    void verticalNormalizedPosition(float v);
    float horizontalNormalizedPosition() const;
    void horizontalNormalizedPosition(float v);
    bool dragging() const { return dragging_; }
    /// Keeps the scrollbar's value and size in step with the content (the event system calls it each frame).
    void UpdateScrollbars();

    std::uint32_t pointerEvents() const override { return kPointerDrag | kPointerScroll; }
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void OnEnabled() override;
    void OnDisabled() override;

    static void Reflect(Reflector<ScrollRect>& r);

private:
    RectTransform* View() const;
    float Normalized(int axis) const;
    void SetNormalized(int axis, float v);
    /// Keeps the content over the viewport on both axes.
    void Clamp();
    void Moved();
    Vec2 dragStart_{};
    Vec2 contentStart_{};
    bool dragging_ = false;
    Vec2 lastNotified_{-1, -1};
    Connection barConnection_;
    bool syncing_ = false;
};

}  // namespace engine::ui
