#pragma once
// The play button's authored tweens: the pointer entering restarts every tween with the id
// "mousehover" (its delay included) and leaving plays them back; pressing plays the "mouseclick"
// tweens back and releasing restarts them. The game's hover interface is carried for the type's
// sake only: interface buttons never get its calls, and enter and exit are not implemented.

#include "engine/object/Component.h"
#include "engine/reflect/Reflector.h"
#include "engine/ui/PointerEvents.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class PlayButtonActions : public engine::Component, public engine::ui::IPointerHandler, public IMouseHoverActions {
public:
    std::uint32_t pointerEvents() const override {
        using namespace engine::ui;
        return kPointerEnter | kPointerExit | kPointerDown | kPointerUp;
    }
    void OnPointerEnter(engine::ui::PointerEventData&) override;
    void OnPointerExit(engine::ui::PointerEventData&) override;
    void OnPointerDown(engine::ui::PointerEventData&) override;
    void OnPointerUp(engine::ui::PointerEventData&) override;

    void OnMouseOverObject() override {}
    /// Not implemented: throws an authoring error.
    void OnMouseEnterObject() override;
    void OnMouseExitObject() override;

    static void Reflect(engine::Reflector<PlayButtonActions>&) {}
};

}  // namespace game
