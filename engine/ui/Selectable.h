#pragma once
// Base of the interactive widgets: an interactable switch (and those of the canvas groups
// above it), pointer hover and press state, and a colour tint of its target graphic that
// fades on unscaled time, so a paused game's menu still reacts.
// Authored: interactable, transition ("None", "ColorTint"), colors, targetGraphic (defaults
// to the Graphic on the same object).

#include "engine/math/Vec.h"
#include "engine/object/Component.h"
#include "engine/reflect/Reflector.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

class RectTransform;

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;   ///< seconds of unscaled time
    static void Reflect(Reflector<ColorBlock>& r);
};

enum class Transition { None = 0, ColorTint = 1 };

class Selectable : public Component, public IPointerHandler {
public:
    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;

    /// Its own switch and those of the canvas groups above it.
    bool IsInteractable() const { return interactable && groupsAllow_ && isActiveAndEnabled(); }
    bool isPointerInside() const { return inside_; }
    bool isPointerDown() const { return down_; }
    RectTransform* rectTransform() const;

    /// Set by the event system each frame from the canvas groups above.
    void groupsAllow(bool on) { groupsAllow_ = on; }
    /// Moves the tint toward the current state's colour (instant when `dt` is negative).
    void UpdateTint(float unscaledDt);

    std::uint32_t pointerEvents() const override { return kPointerEnter | kPointerExit | kPointerDown | kPointerUp; }
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnEnabled() override;
    void OnDisabled() override;

    static void Reflect(Reflector<Selectable>& r);

protected:
    Color TargetTint() const;

private:
    bool groupsAllow_ = true;
    bool inside_ = false;
    bool down_ = false;
    Color from_{1, 1, 1, 1};
    Color to_{1, 1, 1, 1};
    float fade_ = 1;  // 0..1 through the current fade
};

}  // namespace engine::ui
