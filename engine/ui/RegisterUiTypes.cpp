/*
 * Fills the shared type registry with the interface enumerations, one record and the components,
 * each under a text name. The names are separate from the C++ identifiers, so renaming a type in
 * code does not rename it here.
 */
#include "engine/ui/RegisterUiTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine::ui {

void RegisterUiTypes() {
    TypeRegistry& r = TypeRegistry::Get();
    r.Enum<RenderMode>("RenderMode", {{"ScreenSpaceOverlay", 0}, {"ScreenSpaceCamera", 1}});
    // Each number has to equal the enumerator's value in the header, as Filled is 2 in ImageType;
    // a new or reordered enumerator needs its pair changed here too.
    r.Enum<ImageType>("ImageType", {{"Simple", 0}, {"Sliced", 1}, {"Filled", 2}});
    r.Enum<FillMethod>("FillMethod", {{"Horizontal", 0}, {"Vertical", 1}});
    r.Enum<TextAnchor>("TextAnchor", {{"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2},
                                      {"MiddleLeft", 3}, {"MiddleCenter", 4}, {"MiddleRight", 5},
                                      {"LowerLeft", 6}, {"LowerCenter", 7}, {"LowerRight", 8}});
    r.Enum<FontStyle>("FontStyle", {{"Normal", 0}, {"Bold", 1}});
    r.Enum<HorizontalWrapMode>("HorizontalWrapMode", {{"Wrap", 0}, {"Overflow", 1}});
    r.Enum<VerticalWrapMode>("VerticalWrapMode", {{"Truncate", 0}, {"Overflow", 1}});
    r.Enum<Transition>("Transition", {{"None", 0}, {"ColorTint", 1}});
    r.Enum<SliderDirection>("SliderDirection", {{"LeftToRight", 0}, {"RightToLeft", 1},
                                                {"BottomToTop", 2}, {"TopToBottom", 3}});
    // ColorBlock is a plain group of values held inside Selectable, not a component of its own, so
    // it is registered as a record.
    r.Record<ColorBlock>("ColorBlock");

    r.Component<RectTransform>("RectTransform");
    r.Component<Canvas>("Canvas");
    r.Component<CanvasGroup>("CanvasGroup");
    r.Component<RectMask2D>("RectMask2D");
    r.Component<Graphic>("Graphic");
    // The second type argument names the base class, which is registered on an earlier line.
    r.Component<Image, Graphic>("Image");
    r.Component<Text, Graphic>("Text");
    r.Component<Selectable>("Selectable");
    // These four share Selectable's state and tint, and name it as their base in the same way.
    r.Component<Button, Selectable>("Button");
    r.Component<Slider, Selectable>("Slider");
    r.Component<Scrollbar, Selectable>("Scrollbar");
    r.Component<Dropdown, Selectable>("Dropdown");
    r.Component<ScrollRect>("ScrollRect");
}

}  // namespace engine::ui
