#pragma once
// What the interface event system tells widgets and feedback components about the pointer.
// A component that wants pointer events also derives from IPointerHandler and says which
// events it answers; the event system calls every such component on the object it targets,
// so a hover effect beside a Button hears the same enter/exit/down/up as the button.

#include "engine/math/Vec.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

#include <cstdint>

namespace engine::ui {

class Canvas;

enum PointerEventBits : std::uint32_t {
    kPointerEnter = 1,
    kPointerExit = 2,
    kPointerDown = 4,
    kPointerUp = 8,
    kPointerClick = 16,
    kPointerDrag = 32,    ///< begin drag, drag and end drag together
    kPointerScroll = 64,
};

struct PointerEventData {
    Vec2 position{};         ///< screen pixels, origin lower-left
    Vec2 delta{};            ///< pointer motion this frame, screen pixels
    Vec2 pressPosition{};    ///< where the button went down
    Vec2 scrollDelta{};      ///< wheel turn this frame
    int button = 0;          ///< 0 left
    Ref<GameObject> pointerEnter;   ///< the object under the pointer (topmost raycast target)
    Ref<GameObject> pointerPress;   ///< the object that took the press
    Ref<GameObject> pointerDrag;    ///< the object that takes drags of this press
    bool dragging = false;
    bool eligibleForClick = false;
    /// The canvas of the object under the pointer (or of the press); its point conversions apply.
    Canvas* canvas = nullptr;
    /// The pointer in that canvas's pixels (what RectTransform hit tests take).
    Vec2 canvasPosition{};
    /// Where the press was, in the same canvas's pixels.
    Vec2 pressCanvasPosition{};
};

class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    /// Bits of PointerEventBits this component answers.
    virtual std::uint32_t pointerEvents() const = 0;
    virtual void OnPointerEnter(PointerEventData&) {}
    virtual void OnPointerExit(PointerEventData&) {}
    virtual void OnPointerDown(PointerEventData&) {}
    virtual void OnPointerUp(PointerEventData&) {}
    virtual void OnPointerClick(PointerEventData&) {}
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData&) {}
    virtual void OnEndDrag(PointerEventData&) {}
    virtual void OnScroll(PointerEventData&) {}
};

}  // namespace engine::ui
