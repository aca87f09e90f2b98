#pragma once
// Hover and press feedback of a menu button: entering plays the main menu's hover sound and
// punches the button's scale; pressing plays the click sound and shrinks it; releasing grows it
// back. Authored: scale (0.15), duration (0.25 s), vibrate (5), elasticity (0.1).

#include "engine/object/Component.h"
#include "engine/reflect/Reflector.h"
#include "engine/ui/PointerEvents.h"

namespace game {

class HoverUIButtonEffect : public engine::Component, public engine::ui::IPointerHandler {
public:
    std::uint32_t pointerEvents() const override {
        return engine::ui::kPointerEnter | engine::ui::kPointerDown | engine::ui::kPointerUp;
    }
    void OnPointerEnter(engine::ui::PointerEventData&) override;
    void OnPointerDown(engine::ui::PointerEventData&) override;
    void OnPointerUp(engine::ui::PointerEventData&) override;

    float scale = 0.15f;
    float duration = 0.25f;
    int vibrate = 5;
    float elasticity = 0.1f;

    static void Reflect(engine::Reflector<HoverUIButtonEffect>& r);

private:
    void Restart();
};

}  // namespace game
