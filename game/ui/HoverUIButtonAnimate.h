#pragma once
// Hover feedback of a menu button through an animation state machine: entering and leaving set
// its two triggers (and log). Authored: animator, hoverEnterTrigger ("HoverEnter"),
// hoverExitTrigger ("HoverExit").

#include "engine/anim/AnimatorComponent.h"
#include "engine/object/Component.h"
#include "engine/reflect/Reflector.h"
#include "engine/ui/PointerEvents.h"

#include <string>

namespace game {

class HoverUIButtonAnimate : public engine::Component, public engine::ui::IPointerHandler {
public:
    std::uint32_t pointerEvents() const override { return engine::ui::kPointerEnter | engine::ui::kPointerExit; }
    void OnPointerEnter(engine::ui::PointerEventData&) override;
    void OnPointerExit(engine::ui::PointerEventData&) override;

    engine::Ref<engine::AnimatorComponent> animator;
    std::string hoverEnterTrigger = "HoverEnter";
    std::string hoverExitTrigger = "HoverExit";

    static void Reflect(engine::Reflector<HoverUIButtonAnimate>& r);
};

}  // namespace game
