/*
 * Raises onClick for a left-button click or a direct Press call, but only while the button is
 * interactable.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button == 0) Press();
}

void Button::Press() {
    if (IsInteractable()) onClick.Invoke();
}

void Button::Reflect(Reflector<Button>& r) {
    r.Field("onClick", &Button::onClick).Method("Press", &Button::Press);
}

}  // namespace engine::ui
