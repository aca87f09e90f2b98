#pragma once
// A push button: a click (press and release over it with the left button) raises onClick
// while it is interactable. Hover and press feedback components on the same object hear the
// pointer events through IPointerHandler.
// Authored: onClick (event list), and the Selectable fields.

#include "engine/event/EventList.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Button : public Selectable {
public:
    EventList<> onClick;

    std::uint32_t pointerEvents() const override { return Selectable::pointerEvents() | kPointerClick; }
    void OnPointerClick(PointerEventData& e) override;
    /// Clicks the button as the pointer would (refused while not interactable).
    void Press();

    static void Reflect(Reflector<Button>& r);
};

}  // namespace engine::ui
