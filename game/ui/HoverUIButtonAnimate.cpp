/*
 * Turns pointer enter and exit into one animator trigger each. It keeps no state of its own, so
 * how the two animations blend or interrupt each other is up to the state machine; with no
 * animator only the log lines remain.
 */
#include "game/ui/HoverUIButtonAnimate.h"

#include "engine/log/Log.h"

namespace game {

void HoverUIButtonAnimate::OnPointerEnter(engine::ui::PointerEventData&) {
    engine::Log::Info("====> Mouse over UI Button!!!!");
    if (auto* a = animator.Get()) a->SetTrigger(hoverEnterTrigger);
}

void HoverUIButtonAnimate::OnPointerExit(engine::ui::PointerEventData&) {
    engine::Log::Info("====> Mouse exit hovering UI Button!!!!");
    if (auto* a = animator.Get()) a->SetTrigger(hoverExitTrigger);
}

void HoverUIButtonAnimate::Reflect(engine::Reflector<HoverUIButtonAnimate>& r) {
    r.Field("animator", &HoverUIButtonAnimate::animator)
        .Field("hoverEnterTrigger", &HoverUIButtonAnimate::hoverEnterTrigger)
        .Field("hoverExitTrigger", &HoverUIButtonAnimate::hoverExitTrigger);
}

}  // namespace game
