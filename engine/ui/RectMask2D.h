#pragma once
// Clips its subtree to its own rect, both in drawing and in hit testing (a scroll view's
// viewport). Clipping is by axis-aligned rectangles in canvas pixels; nested masks intersect.

#include "engine/object/Component.h"
#include "engine/reflect/Reflector.h"

namespace engine::ui {

class RectMask2D : public Component {
public:
    static void Reflect(Reflector<RectMask2D>&) {}
};

}  // namespace engine::ui
