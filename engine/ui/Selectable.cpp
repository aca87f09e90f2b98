/*
 * Tracks hover and press as two flags and fades the target graphic's tint towards the colour they
 * call for. Pointer events only set the flags; the colour changes when UpdateTint runs, so it has
 * to be called with the elapsed time for a fade to advance.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine::ui {

void ColorBlock::Reflect(Reflector<ColorBlock>& r) {
    r.Field("normalColor", &ColorBlock::normalColor)
        .Field("highlightedColor", &ColorBlock::highlightedColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("disabledColor", &ColorBlock::disabledColor)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier)
        .Field("fadeDuration", &ColorBlock::fadeDuration);
}

RectTransform* Selectable::rectTransform() const { return GetComponent<RectTransform>(); }

Color Selectable::TargetTint() const {
    // Disabled wins over the pointer state. A press dragged off the widget shows as highlighted,
    // and as pressed again once the pointer returns.
    Color c = !IsInteractable() ? colors.disabledColor
              : down_ && inside_ ? colors.pressedColor
              : inside_ || down_ ? colors.highlightedColor
                                 : colors.normalColor;
    return c * colors.colorMultiplier;
}

void Selectable::UpdateTint(float dt) {
    Graphic* g = targetGraphic.Get();
    if (!g || transition != Transition::ColorTint) return;
    const Color want = TargetTint();
    if (!(want == to_)) {
        // Starts from the tint now on show, so a change in mid-fade does not jump.
        from_ = g->tint();
        to_ = want;
        fade_ = 0;
    }
    // A negative dt means at once. Otherwise a dt of 0.025 with a duration of 0.1 advances the
    // fade by a quarter.
    if (dt < 0 || colors.fadeDuration <= 0) fade_ = 1;
    else fade_ = std::min(1.f, fade_ + dt / colors.fadeDuration);
    g->tint(from_ + (to_ - from_) * fade_);
}

void Selectable::OnPointerEnter(PointerEventData&) { inside_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { inside_ = false; }

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button == 0 && IsInteractable()) down_ = true;
}

void Selectable::OnPointerUp(PointerEventData& e) {
    // Released even when not interactable, so a widget switched off during a press does not stay
    // down.
    if (e.button == 0) down_ = false;
}

void Selectable::OnEnabled() {
    if (!targetGraphic.Get()) targetGraphic = GetComponent<Graphic>();
    // Applies the colour without a fade, after the target has been filled in.
    UpdateTint(-1);
}

void Selectable::OnDisabled() {
    // Clears both flags, so the widget does not come back hovered or pressed from before.
    inside_ = down_ = false;
}

void Selectable::Reflect(Reflector<Selectable>& r) {
    r.Field("interactable", &Selectable::interactable)
        .Field("transition", &Selectable::transition)
        .Field("colors", &Selectable::colors)
        .Field("targetGraphic", &Selectable::targetGraphic);
}

}  // namespace engine::ui
